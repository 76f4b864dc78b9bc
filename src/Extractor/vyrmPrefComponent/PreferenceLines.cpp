#include "Extractor/vyrmPrefComponent/PreferenceLines.h"

namespace OVEX {
namespace {

using Options = PreferenceOptions;

constexpr PreferenceLine section(std::string_view name) {
    return {.kind = LineKind::Section, .caption = name};
}

constexpr PreferenceLine number(LineKind kind, int Options::*option, std::string_view comment) {
    return {.kind = kind, .caption = comment, .number = option};
}

constexpr PreferenceLine between(int min, int max, int error, int Options::*option,
                                 std::string_view comment) {
    return {.kind = LineKind::Number,
            .caption = comment,
            .number = option,
            .min = min,
            .max = max,
            .rangeError = error};
}

constexpr PreferenceLine atLeast(int min, int error, int Options::*option, std::string_view comment) {
    return between(min, INT_MAX, error, option, comment);
}

constexpr PreferenceLine flag(int error, int Options::*option, std::string_view comment) {
    return between(0, 1, error, option, comment);
}

constexpr PreferenceLine text(LineKind kind, std::string Options::*option, std::string_view comment) {
    return {.kind = kind, .caption = comment, .text = option};
}

}  // namespace

// The four-digit numbers are the message codes for a value out of range.
constexpr std::array<PreferenceLine, kPreferenceLineCount> kPreferenceLines = {
    section("DOCUMENT"),
    number(LineKind::Language, &Options::language,
           "Language: All=0, French=1, English=2, English-French=3, German=4, Spanish=5, Dutch=6, "
           "Italian=10, Arabic=11, Chinese=12 [2]"),
    atLeast(1, 1142, &Options::minCharPerExtract, "Minimum number of characters per extract [10]"),
    atLeast(1, 1143, &Options::maxCharPerExtract, "Maximum number of characters per extract [800]"),
    flag(1144, &Options::textualUnity, "Textual Unity: 0=paragraph, 1=document [0]"),
    between(0, 4, 1145, &Options::documentType,
            "Document Type: 0=Full Text, 1=Structured Text, 2=XML Text, 3=PELK Database Text, 4=XML Database "
            "Text [0]"),
    atLeast(1, 1146, &Options::nbDocumentsForClusters, "Number of documents used to calculate clusters"),

    section("ENVIRONMENT"),
    text(LineKind::Text, &Options::languageWeaverSourceLanguage, "LW 3-letters source language code"),
    text(LineKind::Text, &Options::languageWeaverTargetLanguage, "LW 3-letters target language code"),
    flag(1149, &Options::cpuOptimization, "CPU optimization for the extractor: 0=No, 1=Yes [1]"),
    flag(1150, &Options::memoryOptimization, "Memory optimization for the server: 0=No, 1=Yes [1]"),
    flag(1151, &Options::clusteringAlgorithm, "Static Clustering algorithm: 0=Discover, 1=Organize [0]"),

    section("CLUSTERS"),
    atLeast(1, 1152, &Options::maxCooccurrences, "Maximum number of co-occurrences"),
    atLeast(1, 1153, &Options::maxWordsPerCluster, "Maximum number of words per cluster"),

    section("EXTRACTOR"),
    atLeast(1, 1154, &Options::minFrequency, "Minimum frequency [1]"),
    flag(1155, &Options::upperCase, "Upper-case extraction:  0=No, 1=Yes [1]"),
    flag(1156, &Options::extractDigit, "Extract digits as adjectives: 0=No, 1=Yes [0]"),
    flag(1157, &Options::extractMailUrl, "Extract Emails and URLs: 0=No, 1=Yes [0]"),

    section("MISCELLANEOUS"),
    number(LineKind::LooseFlag, &Options::extractNonLing, "Non-linguistic entities: 0=No, 1=Yes [0]"),
    number(LineKind::Encoding, &Options::textEncoding, "Text Encoding [auto]"),
    text(LineKind::Word, &Options::japaneseMode, "Japanese Mode [simple]"),
    text(LineKind::Text, &Options::japaneseSynonymFile, "Japanese Synonym file to process [japsyn.txt]"),
    text(LineKind::Text, &Options::japaneseStopFile, "Japanese Stop file to process [japstop.txt]"),
    between(0, 4, 1159, &Options::japaneseKeyRank, "Japanese KeyRank [4] (start with 0)"),
    flag(1160, &Options::extractUniterms, "Uniterm Extraction: 0=No, 1=Yes [0]"),
    flag(1161, &Options::extractionPatterns, "Extraction patterns: 0=Hard-coded, 1=Dynamic [0]"),
    flag(1162, &Options::normalization, "Normalization: 0=No, 1=Yes [1]"),
    flag(1163, &Options::fuzzyGrouping, "Fuzzy grouping: 0=No, 1=Yes [0]"),
    atLeast(1, 1164, &Options::fuzzyGroupingMinChar, "Fuzzy grouping: Minimum Characters [5]"),
    text(LineKind::Word, &Options::outputMode, "output mode [mine|pelk2|pelk3|<bitset>]"),
    number(LineKind::Reserved, &Options::reservedValue, ""),
    number(LineKind::Reserved, &Options::reservedValue, ""),
    atLeast(0, 1165, &Options::nbPlainPermutedWords, "Grouping: number of plain permuted words [2]"),
    atLeast(0, 1166, &Options::memoryMb, "Memory (Mb) for Vyrmine [150]"),
    flag(1167, &Options::checkValidExtension,
         "Check for valid file extensions, convert documents to plain text, sort based on time"),
    flag(1168, &Options::germanFiltering, "German filtering: 0=No, 1=Yes [1]"),

    section("TEXT LINK ANALYSIS"),
    flag(1169, &Options::applyTla, "Text Link Analysis: 0=No, 1=Yes [0]"),
    text(LineKind::Text, &Options::tlaIniFile, "Text Link Analysis Ini file [ptnmatcher.ini]"),
    text(LineKind::Word, &Options::tlaOutputMode, "Text Link Analysis Output Mode [text]"),
    text(LineKind::Text, &Options::tlaOutputFile, "Text Link Analysis Output File [ptnmatcher.txt]"),

    section("TRANSLATION"),
    text(LineKind::HostName, &Options::languageWeaverHostname, "Language Weaver HostName:  [localhost]"),
    atLeast(1, 1171, &Options::languageWeaverPort, "Language Weaver Port:  [9999]"),
    between(1, 7, 1172, &Options::translationAccuracy, "Translation accuracy:  value between 1 and 7 [2]"),
    flag(1173, &Options::reUseTranslation, "Re-use translation: 0=No, 1=Yes [0]"),
    flag(1174, &Options::suspendInvalidChar, "Suspend invalid characters filter: 0=No, 1=Yes [0]"),
    flag(1175, &Options::linkType, "Link type: 0=file, 1=http [1]"),

    section("ADVANCED EXTRACTION/INDEXATION"),
    between(1, 9999, 1176, &Options::xtrFreqThreshold,
            "Extraction frequency threshold:  value between 1 and 9999 [1]"),
    between(1, 1024, 1177, &Options::maxWordLength, "Maximum length of word:  value between 1 and 1024 [25]"),
    flag(1178, &Options::charCodesStop, "Enable character codes as stop words: 0=No, 1=Yes [0]"),
    text(LineKind::OptionalText, &Options::listCharCodesStop,
         "Mark as stop words, terms that contain any of this comma-separated list of hexadecimal characters"),
    number(LineKind::Number, &Options::loadingPolicy, "Loading Policy of the dictionnary for indexing [0]"),
    number(LineKind::Number, &Options::dbCacheSize, "Database cache size [2000]"),
};

}  // namespace OVEX
