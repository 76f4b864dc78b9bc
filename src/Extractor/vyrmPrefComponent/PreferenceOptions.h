#pragma once

#include <string>

#include "common/eLang.h"
#include "common/encoding/Encodings.h"

namespace OVEX {

/// The value of every preference, in the order of the file's lines and at its default. Flags are
/// numbers, as in the file.
struct PreferenceOptions {
    int language = kEnglish;
    int minCharPerExtract = 1;
    int maxCharPerExtract = 300;
    int textualUnity = 1;
    int documentType = 0;
    int nbDocumentsForClusters = 3000;

    std::string languageWeaverSourceLanguage = "ara";
    std::string languageWeaverTargetLanguage = "eng";
    int cpuOptimization = 1;
    int memoryOptimization = 0;
    int clusteringAlgorithm = 0;

    int maxCooccurrences = 1;
    int maxWordsPerCluster = 10;

    int minFrequency = 1;
    int upperCase = 1;
    int extractDigit = 0;
    int extractMailUrl = 0;

    int extractNonLing = 1;
    int textEncoding = kEncodingAuto;
    std::string japaneseMode = "simple";
    std::string japaneseSynonymFile = "japsyn.txt";
    std::string japaneseStopFile = "japstop.txt";
    int japaneseKeyRank = 4;
    int extractUniterms = 1;
    int extractionPatterns = 0;
    int normalization = 1;
    int fuzzyGrouping = 0;
    int fuzzyGroupingMinChar = 5;
    std::string outputMode = "pelk3";
    int reservedValue = 0;
    int nbPlainPermutedWords = 2;
    int memoryMb = 150;
    int checkValidExtension = 1;
    int germanFiltering = 1;

    int applyTla = 0;
    std::string tlaIniFile = "ptnmatcher.ini";
    std::string tlaOutputMode = "text";
    std::string tlaOutputFile = "ptnmatcher.txt";

    std::string languageWeaverHostname = "localhost";
    int languageWeaverPort = 9999;
    int translationAccuracy = 2;
    int reUseTranslation = 0;
    int suspendInvalidChar = 0;
    int linkType = 1;

    int xtrFreqThreshold = 1;
    int maxWordLength = 25;
    int charCodesStop = 1;
    std::string listCharCodesStop{};
    int loadingPolicy = 0;
    int dbCacheSize = 2000;

    /// Has no line: only the command line sets it.
    int loadTrace = 0;
};

}  // namespace OVEX
