#include "Extractor/vyrmResource/EngineOptions.h"

#include <variant>

#include "Extractor/vyrmPrefComponent/PreferenceOptions.h"
#include "Extractor/vyrmResource/model/ExtractorService.h"
#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"
#include "common/words/Languages.h"
#include "plexaml/PlexaMLDef.h"

namespace OVEX {
namespace {

using O = EngineOptions;
using P = PreferenceOptions;
using Def = PlexaMLDef;
using List = EngineOptions::List;

using Field = std::variant<int O::*, bool O::*, eLang O::*, std::string O::*, std::optional<List> O::*>;

/// Where a native resource finds an option: its line of vyrmpref.txt, or else a fixed answer (texts are
/// then empty, and lists none).
struct PreferenceSource {
    int P::*number = nullptr;
    std::string P::*text = nullptr;
    int fixed = 0;
};

/// Where a text model holds an option: a parameter of its EXTRACTOR service, and the text that stands
/// for it when it is missing. An option without a parameter takes the fixed answer.
struct ModelSource {
    const std::string* set = nullptr;
    const std::string* name = nullptr;
    const std::string* absent = nullptr;
    bool isEncodingName = false;
    int fixed = 0;
};

struct EngineOption {
    Field field;
    PreferenceSource preference;
    ModelSource model;
};

constexpr PreferenceSource line(int P::*number) { return {.number = number}; }
constexpr PreferenceSource line(std::string P::*text) { return {.text = text}; }
constexpr PreferenceSource fixed(int value) { return {.fixed = value}; }
constexpr PreferenceSource none() { return {}; }

constexpr ModelSource parameter(const std::string& set, const std::string& name, const std::string& absent) {
    return {.set = &set, .name = &name, .absent = &absent};
}

/// The set names, shortened for the table.
const std::string& kDocument = Def::_PARAMETERS_NAME_DOCUMENT_SETTINGS_STR;
const std::string& kExtract = Def::_PARAMETERS_NAME_EXTRACT_SETTINGS_STR;
const std::string& kGroup = Def::_PARAMETERS_NAME_GROUP_SETTINGS_STR;
const std::string& kIndex = Def::_PARAMETERS_NAME_INDEX_SETTINGS_STR;
const std::string& kTranslation = Def::_PARAMETERS_NAME_TRANSLATION_SETTINGS_STR;

// In the order of the resource's getters.
const EngineOption kEngineOptions[] = {
    {&O::documentLanguage, line(&P::language),
     parameter(kDocument, Def::_PARAM_NAME_LANGUAGE_STR, Def::_DEFAULT_PARAM_VAL_LANGUAGE_STR)},
    // Without a parameter of its own, the main language is that of the documents (see settle()).
    {&O::mainLanguage, line(&P::language), {.set = &kDocument, .name = &Def::_PARAM_NAME_MAIN_LANGUAGE_STR}},
    {&O::minCharPerExtract, line(&P::minCharPerExtract),
     parameter(kDocument, Def::_PARAM_NAME_MIN_CHAR_PER_EXTRACT_STR,
               Def::_DEFAULT_PARAM_VAL_MIN_CHAR_PER_EXTRACT_STR)},
    {&O::maxCharPerExtract, line(&P::maxCharPerExtract),
     parameter(kDocument, Def::_PARAM_NAME_MAX_CHAR_PER_EXTRACT_STR,
               Def::_DEFAULT_PARAM_VAL_MAX_CHAR_PER_EXTRACT_STR)},
    {&O::textualUnity, line(&P::textualUnity),
     parameter(kDocument, Def::_PARAM_NAME_TEXTUAL_UNITY_STR, Def::_DEFAULT_PARAM_VAL_TEXTUAL_UNITY_STR)},
    {&O::documentType, line(&P::documentType),
     parameter(kDocument, Def::_PARAM_NAME_DOCUMENT_TYPE_STR, Def::_DEFAULT_PARAM_VAL_DOCUMENT_TYPE_STR)},
    {&O::maxWordLength, line(&P::maxWordLength),
     parameter(kExtract, Def::_PARAM_NAME_MAX_WORD_LENGTH_STR, Def::_DEFAULT_PARAM_VAL_MAX_WORD_LENGTH_STR)},
    {&O::nbThreads, fixed(0),
     parameter(kExtract, Def::_PARAM_NAME_NB_THREADS_STR, Def::_DEFAULT_PARAM_VAL_NB_THREADS_STR)},
    {&O::parseSolution, none(),
     parameter(kExtract, Def::_PARAM_NAME_PARSE_SOLUTION_STR, Def::_PARSE_SOLUTION_AUTO_STR)},
    {&O::xtrFreqThreshold, line(&P::xtrFreqThreshold),
     parameter(kExtract, Def::_PARAM_NAME_XTR_FREQ_THRESHOLD_STR,
               Def::_DEFAULT_PARAM_VAL_XTR_FREQ_THRESHOLD_STR)},
    {&O::upperCase, line(&P::upperCase),
     parameter(kExtract, Def::_PARAM_NAME_UPPER_CASE_STR, Def::_DEFAULT_PARAM_VAL_UPPER_CASE_STR)},
    {&O::extractDigit, line(&P::extractDigit),
     parameter(kExtract, Def::_PARAM_NAME_EXTRACT_DIGIT_STR, Def::_DEFAULT_PARAM_VAL_EXTRACT_DIGIT_STR)},
    {&O::extractMailUrl, line(&P::extractMailUrl),
     parameter(kExtract, Def::_PARAM_NAME_EXTRACT_MAIL_URL_STR,
               Def::_DEFAULT_PARAM_VAL_EXTRACT_MAIL_URL_STR)},
    {&O::extractNonLing, line(&P::extractNonLing),
     parameter(kExtract, Def::_PARAM_NAME_EXTRACT_NON_LING_STR,
               Def::_DEFAULT_PARAM_VAL_EXTRACT_NON_LING_STR)},
    {&O::textEncoding,
     line(&P::textEncoding),
     {.set = &kDocument,
      .name = &Def::_PARAM_NAME_TEXT_ENCODING_STR,
      .absent = &Def::_DEFAULT_PARAM_VAL_TEXT_ENCODING_STR,
      .isEncodingName = true}},
    {&O::extractUniterms, line(&P::extractUniterms),
     parameter(kExtract, Def::_PARAM_NAME_EXTRACT_UNITERMS_STR,
               Def::_DEFAULT_PARAM_VAL_EXTRACT_UNITERMS_STR)},
    {&O::extractionPatterns, line(&P::extractionPatterns),
     parameter(kExtract, Def::_PARAM_NAME_EXTRACTION_PATTERNS_STR,
               Def::_DEFAULT_PARAM_VAL_EXTRACTION_PATTERNS_STR)},
    {&O::normalization, line(&P::normalization),
     parameter(kExtract, Def::_PARAM_NAME_NORMALIZATION_STR, Def::_DEFAULT_PARAM_VAL_NORMALIZATION_STR)},
    {&O::fuzzyGrouping, line(&P::fuzzyGrouping),
     parameter(kGroup, Def::_PARAM_NAME_FUZZY_GROUPING_STR, Def::_DEFAULT_PARAM_VAL_FUZZY_GROUPING_STR)},
    {&O::personGrouping, fixed(false),
     parameter(kGroup, Def::_PARAM_NAME_PERSON_GROUPING_STR, Def::_DEFAULT_PARAM_VAL_PERSON_GROUPING_STR)},
    {&O::fuzzyGroupingMinChar, line(&P::fuzzyGroupingMinChar),
     parameter(kGroup, Def::_PARAM_NAME_FUZZY_GROUPING_MIN_CHAR_STR,
               Def::_DEFAULT_PARAM_VAL_FUZZY_GROUPING_MIN_CHAR_STR)},
    {&O::nbPlainPermutedWords, line(&P::nbPlainPermutedWords),
     parameter(kGroup, Def::_PARAM_NAME_NB_PLAIN_PERMUTED_WORDS_STR,
               Def::_DEFAULT_PARAM_VAL_NB_PLAIN_PERMUTED_WORDS_STR)},
    {&O::memoryMb, line(&P::memoryMb), {.fixed = 0}},
    {&O::checkValidExtension, line(&P::checkValidExtension),
     parameter(kDocument, Def::_PARAM_NAME_CHECK_VALID_EXTENSION_STR,
               Def::_DEFAULT_PARAM_VAL_CHECK_VALID_EXTENSION_STR)},
    {&O::filteringDir, none(),
     parameter(kDocument, Def::_PARAM_NAME_FILTERING_DIR_STR, Def::_DEFAULT_PARAM_VAL_FILTERING_DIR_STR)},
    {&O::sortDate, none(),
     parameter(kDocument, Def::_PARAM_NAME_SORT_DATE_STR, Def::_DEFAULT_PARAM_VAL_SORT_DATE_STR)},
    {&O::germanFiltering, line(&P::germanFiltering),
     parameter(kDocument, Def::_PARAM_NAME_GERMAN_FILTERING_STR,
               Def::_DEFAULT_PARAM_VAL_GERMAN_FILTERING_STR)},
    {&O::applyTla, line(&P::applyTla),
     parameter(kIndex, Def::_PARAM_NAME_APPLY_TLA, Def::_DEFAULT_PARAM_VAL_APPLY_TLA)},
    {&O::tlaOutputMode, line(&P::tlaOutputMode),
     parameter(kIndex, Def::_PARAM_NAME_TLA_OUTPUT_MODE, Def::_DEFAULT_PARAM_VAL_TLA_OUTPUT_MODE)},
    {&O::tlaOutputFile, line(&P::tlaOutputFile),
     parameter(kIndex, Def::_PARAM_NAME_TLA_OUTPUT_FILE, Def::_DEFAULT_PARAM_VAL_TLA_OUTPUT_FILE)},
    {&O::tlaHitOnly, fixed(true),
     parameter(kIndex, Def::_PARAM_NAME_TLA_HIT_ONLY, Def::_DEFAULT_PARAM_VAL_TLA_HIT_ONLY)},
    {&O::tlaManageDbl, fixed(false),
     parameter(kIndex, Def::_PARAM_NAME_TLA_MANAGE_DBL, Def::_DEFAULT_PARAM_VAL_TLA_MANAGE_DBL)},
    {&O::saveResultInRepository, fixed(true),
     parameter(kExtract, Def::_PARAM_NAME_SAVE_RESULT_IN_REPOSITORY,
               Def::_DEFAULT_PARAM_VAL_SAVE_RESULT_IN_REPOSITORY_STR)},
    {&O::saveMatchInRepository, fixed(true),
     parameter(kExtract, Def::_PARAM_NAME_SAVE_MATCH_IN_REPOSITORY,
               Def::_DEFAULT_PARAM_VAL_SAVE_MATCH_IN_REPOSITORY_STR)},
    {&O::termContainerDepth, fixed(5),
     parameter(kExtract, Def::_PARAM_NAME_TERM_CONTAINER_DEPTH,
               Def::_DEFAULT_PARAM_VAL_TERM_CONTAINER_DEPTH_STR)},
    {&O::languageWeaverHostname, line(&P::languageWeaverHostname),
     parameter(kTranslation, Def::_PARAM_NAME_LANGUAGE_WEAVER_HOSTNAME_STR,
               Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_HOSTNAME_STR)},
    {&O::languageWeaverPort, line(&P::languageWeaverPort),
     parameter(kTranslation, Def::_PARAM_NAME_LANGUAGE_WEAVER_PORT_STR,
               Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_PORT_STR)},
    {&O::languageWeaverSourceLanguage, line(&P::languageWeaverSourceLanguage),
     parameter(kTranslation, Def::_PARAM_NAME_LANGUAGE_WEAVER_SOURCE_LANGUAGE_STR,
               Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_SOURCE_LANGUAGE_STR)},
    {&O::languageWeaverTargetLanguage, line(&P::languageWeaverTargetLanguage),
     parameter(kTranslation, Def::_PARAM_NAME_LANGUAGE_WEAVER_TARGET_LANGUAGE_STR,
               Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_TARGET_LANGUAGE_STR)},
    {&O::translationAccuracy, line(&P::translationAccuracy),
     parameter(kTranslation, Def::_PARAM_NAME_TRANSLATION_ACCURACY_STR,
               Def::_DEFAULT_PARAM_VAL_TRANSLATION_ACCURACY_STR)},
    {&O::translationDirectory, none(),
     parameter(kTranslation, Def::_PARAM_NAME_TRANSLATION_DIRECTORY_STR,
               Def::_DEFAULT_PARAM_VAL_FILTERING_DIR_STR)},
    {&O::reUseTranslation, line(&P::reUseTranslation),
     parameter(kTranslation, Def::_PARAM_NAME_RE_USE_TRANSLATION_STR,
               Def::_DEFAULT_PARAM_VAL_RE_USE_TRANSLATION_STR)},
    {&O::suspendInvalidChar, line(&P::suspendInvalidChar),
     parameter(kTranslation, Def::_PARAM_NAME_SUSPEND_INVALID_CHAR_STR,
               Def::_DEFAULT_PARAM_VAL_SUSPEND_INVALID_CHAR_STR)},
    {&O::linkType, line(&P::linkType),
     parameter(kTranslation, Def::_PARAM_NAME_LINK_TYPE_STR, Def::_DEFAULT_PARAM_VAL_LINK_TYPE_STR)},
    {&O::charCodesStop, line(&P::charCodesStop),
     parameter(kExtract, Def::_PARAM_NAME_CHAR_CODES_STOP_STR, Def::_DEFAULT_PARAM_VAL_CHAR_CODES_STOP_STR)},
    {&O::listCharCodesStop, line(&P::listCharCodesStop),
     parameter(kExtract, Def::_PARAM_NAME_LIST_CHAR_CODES_STOP_STR,
               Def::_DEFAULT_PARAM_VAL_LIST_CHAR_CODES_STOP_STR)},
    {&O::createMinimalModel, fixed(true),
     parameter(kExtract, Def::_PARAM_NAME_CREATE_MINIMAL_MODEL_STR,
               Def::_DEFAULT_PARAM_VAL_CREATE_MINIMAL_MODEL_STR)},
    {&O::optimiseSpeed, fixed(true),
     parameter(kIndex, Def::_PARAM_NAME_OPTIMISE_SPEED_STR, Def::_DEFAULT_PARAM_VAL_OPTIMISE_SPEED_STR)},
    {&O::showJapaneseNativeResult, fixed(false),
     parameter(kExtract, Def::_PARAM_NAME_SHOW_JAPANESE_NATIVE_RESULT_STR,
               Def::_DEFAULT_PARAM_VAL_SHOW_JAPANESE_NATIVE_RESULT_STR)},
    {&O::showJapaneseNativeResultOutputFile, none(),
     parameter(kExtract, Def::_PARAM_NAME_SHOW_JAPANESE_NATIVE_RESULT_OUTPUT_FILE_STR,
               Def::_DEFAULT_PARAM_VAL_SHOW_JAPANESE_NATIVE_RESULT_OUTPUT_FILE_STR)},
    {&O::tlaJapaneseAlgorithms,
     none(),
     {.set = &kIndex, .name = &Def::_PARAM_NAME_TLA_JAPANESE_ALGORITHMS_STR}},
    {&O::groupJapaneseAlgorithms,
     none(),
     {.set = &kGroup, .name = &Def::_PARAM_NAME_GROUP_JAPANESE_ALGORITHMS_STR}},
    {&O::tlaJapaneseSenseMode, none(),
     parameter(kIndex, Def::_PARAM_NAME_TLA_JAPANESE_SENSE_MODE_STR,
               Def::_DEFAULT_PARAM_VAL_TLA_JAPANESE_SENSE_MODE_STR)},
};

// A native option. Flags are numbers in the file, and any positive one means yes.

int numberOf(const PreferenceSource& source, const P& preferences) {
    return source.number ? preferences.*source.number : source.fixed;
}

void take(int& option, const PreferenceSource& source, const P& preferences) {
    option = numberOf(source, preferences);
}
void take(bool& option, const PreferenceSource& source, const P& preferences) {
    option = numberOf(source, preferences) > 0;
}
void take(eLang& option, const PreferenceSource& source, const P& preferences) {
    option = static_cast<eLang>(numberOf(source, preferences));
}
void take(std::string& option, const PreferenceSource& source, const P& preferences) {
    option = source.text ? preferences.*source.text : std::string();
}
void take(std::optional<List>& option, const PreferenceSource&, const P&) { option.reset(); }

// A text-model option, from its parameter's first value.

void convert(int& option, const std::string& text, const ModelSource& source) {
    option = source.isEncodingName ? encodingNameToId(text) : stringToInt(text);
}
void convert(bool& option, const std::string& text, const ModelSource&) { option = stringToInt(text) != 0; }
void convert(eLang& option, const std::string& text, const ModelSource&) { option = langCodeToId(text); }

/// The first value, else what stands for a missing one; null when that is nothing either.
const std::string* textOf(const ExtractorService& service, const ModelSource& source) {
    const Parameter_* const found = service.findParameter(*source.set, *source.name);
    return found && !found->values.empty() ? &found->values.front() : source.absent;
}

template <class Value>
void read(Value& option, const ExtractorService& service, const ModelSource& source) {
    if (!source.set) {
        option = static_cast<Value>(source.fixed);
    } else if (const std::string* text = textOf(service, source)) {
        convert(option, *text, source);
    }
}

void read(std::string& option, const ExtractorService& service, const ModelSource& source) {
    if (const std::string* text = textOf(service, source)) option = *text;
}

void read(std::optional<List>& option, const ExtractorService& service, const ModelSource& source) {
    const Parameter_* const found = service.findParameter(*source.set, *source.name);
    option = found ? found->values : List();
}

/// The rules by which a text model's options depend on one another.
void settle(EngineOptions& options, const ExtractorService& service) {
    const Parameter_* const main = service.findParameter(kDocument, Def::_PARAM_NAME_MAIN_LANGUAGE_STR);
    if (!main || main->values.empty()) options.mainLanguage = options.documentLanguage;
    // Compared without sign, so that a maximum of -1 stands for no limit.
    if (static_cast<unsigned>(options.maxCharPerExtract) <=
        static_cast<unsigned>(options.minCharPerExtract)) {
        options.maxCharPerExtract = stringToInt(Def::_DEFAULT_PARAM_VAL_MAX_CHAR_PER_EXTRACT_STR);
    }
    // The matches go to the text-link output file instead.
    if (!options.tlaOutputMode.empty()) options.saveMatchInRepository = false;
}

}  // namespace

EngineOptions nativeOptions(const PreferenceOptions& preferences) {
    EngineOptions options;
    for (const EngineOption& option : kEngineOptions) {
        std::visit([&](auto field) { take(options.*field, option.preference, preferences); }, option.field);
    }
    return options;
}

EngineOptions modelOptions(const ExtractorService& service) {
    EngineOptions options;
    for (const EngineOption& option : kEngineOptions) {
        std::visit([&](auto field) { read(options.*field, service, option.model); }, option.field);
    }
    settle(options, service);
    return options;
}

}  // namespace OVEX
