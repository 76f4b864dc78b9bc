/*
 * Carries a text model's settings as a plain structure of converted values. readModelOptions fills
 * it from an ExtractorService, for which a forward declaration is enough because it is passed by
 * reference. The initializers are not the defaults of the model format: those are applied while
 * reading, so a ModelOptions made by hand starts with English, zeros, false and empty texts.
 */
#pragma once

#include <string>
#include <vector>

#include "common/eLang.h"

namespace OVEX {

class ExtractorService;

/// The parameters of a text model, set by set, read once because the engine asks for them at every token.
struct ModelOptions {
    eLang documentLanguage = kEnglish;
    // Equals documentLanguage when the model names no main language.
    eLang mainLanguage = kEnglish;
    int minCharPerExtract = 0;
    // Read without sign, so -1 is the largest value. One that does not exceed minCharPerExtract
    // has been replaced by the default.
    int maxCharPerExtract = 0;
    int textualUnity = 0;
    int documentType = 0;
    int textEncoding = 0;
    bool checkValidExtension = false;
    std::string filteringDir;
    std::string sortDate;
    bool germanFiltering = false;

    int maxWordLength = 0;
    int nbThreads = 0;
    std::string parseSolution;
    int xtrFreqThreshold = 0;
    bool upperCase = false;
    bool extractDigit = false;
    bool extractMailUrl = false;
    bool extractUniterms = false;
    int extractionPatterns = 0;
    bool normalization = false;
    bool saveResultInRepository = false;
    // False whenever tlaOutputMode is not empty, whatever the model says.
    bool saveMatchInRepository = false;
    int termContainerDepth = 0;
    bool charCodesStop = false;
    std::string listCharCodesStop;
    bool createMinimalModel = false;
    bool showJapaneseNativeResult = false;
    std::string showJapaneseNativeResultOutputFile;
    bool extractNonLing = false;

    bool fuzzyGrouping = false;
    bool personGrouping = false;
    int fuzzyGroupingMinChar = 0;
    int nbPlainPermutedWords = 0;
    std::vector<std::string> groupJapaneseAlgorithms;

    bool applyTla = false;
    std::string tlaOutputMode;
    std::string tlaOutputFile;
    bool tlaHitOnly = false;
    bool tlaManageDbl = false;
    bool optimiseSpeed = false;
    std::string tlaJapaneseSenseMode;
    std::vector<std::string> tlaJapaneseAlgorithms;
    // An empty name stands for every pattern set, as in createTlaSetsIterator.
    std::string applyTlaSetName;

    std::string languageWeaverHostname;
    int languageWeaverPort = 0;
    std::string languageWeaverSourceLanguage;
    std::string languageWeaverTargetLanguage;
    int translationAccuracy = 0;
    std::string translationDirectory;
    bool reUseTranslation = false;
    bool suspendInvalidChar = false;
    int linkType = 0;

    bool useFirstSupportedLanguage = false;
    std::string fallbackLanguage;
    int numChars = 0;
    bool verbose = false;
    std::string logFile;
    // One line for each parameter that has a value: its name, a tab and its first value.
    std::vector<std::string> langIdentifierConfiguration;

    // The lists from here on have no default, so an empty one may mean that the parameter is
    // missing.
    std::vector<std::string> tags;
    std::vector<std::string> keys;
    std::vector<std::string> excludedDirectories;
    std::vector<std::string> fileExtensions;
    std::vector<std::string> docIdTags;
};

/// A parameter that is missing, or has no value, takes its default.
ModelOptions readModelOptions(const ExtractorService& service);

}  // namespace OVEX
