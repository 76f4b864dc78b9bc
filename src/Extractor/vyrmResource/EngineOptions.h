// The engine's options, in one table: each names its preference line and its text-model parameter, so
// that both kinds of resource fill the same values and answer them through the same getters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/eLang.h"

namespace OVEX {

class ExtractorService;
struct PreferenceOptions;

/// The options of a resource, at the values that the engine is to use.
struct EngineOptions {
    using List = std::vector<std::string>;

    eLang documentLanguage = kEnglish;
    eLang mainLanguage = kEnglish;
    int minCharPerExtract = 0;
    int maxCharPerExtract = 0;
    int textualUnity = 0;
    int documentType = 0;
    int maxWordLength = 0;
    int nbThreads = 0;
    std::string parseSolution;
    int xtrFreqThreshold = 0;
    bool upperCase = false;
    bool extractDigit = false;
    bool extractMailUrl = false;
    bool extractNonLing = false;
    int textEncoding = 0;
    bool extractUniterms = false;
    int extractionPatterns = 0;
    bool normalization = false;
    bool fuzzyGrouping = false;
    bool personGrouping = false;
    int fuzzyGroupingMinChar = 0;
    int nbPlainPermutedWords = 0;
    int memoryMb = 0;
    bool checkValidExtension = false;
    std::string filteringDir;
    std::string sortDate;
    bool germanFiltering = false;
    bool applyTla = false;
    std::string tlaOutputMode;
    std::string tlaOutputFile;
    bool tlaHitOnly = false;
    bool tlaManageDbl = false;
    bool saveResultInRepository = false;
    bool saveMatchInRepository = false;
    int termContainerDepth = 0;
    std::string languageWeaverHostname;
    int languageWeaverPort = 0;
    std::string languageWeaverSourceLanguage;
    std::string languageWeaverTargetLanguage;
    int translationAccuracy = 0;
    std::string translationDirectory;
    bool reUseTranslation = false;
    bool suspendInvalidChar = false;
    int linkType = 0;
    bool charCodesStop = false;
    std::string listCharCodesStop;
    bool createMinimalModel = false;
    bool optimiseSpeed = false;
    bool showJapaneseNativeResult = false;
    std::string showJapaneseNativeResultOutputFile;
    /// None where the resource has no such setting: the caller's list then stays as it was.
    std::optional<List> tlaJapaneseAlgorithms;
    std::optional<List> groupJapaneseAlgorithms;
    std::string tlaJapaneseSenseMode;
};

/// A native resource's options: those of its preference file, and fixed answers where the file has no line.
EngineOptions nativeOptions(const PreferenceOptions& preferences);

/// A text model's options. A parameter that is missing, or has no value, takes its default.
EngineOptions modelOptions(const ExtractorService& service);

}  // namespace OVEX
