/*
 * Turns the textual parameters of a model's service into a ModelOptions. readModelOptions hands
 * each reader a ParameterSet, a view of one named container, and the reader converts what it finds
 * to numbers, flags, ids, strings or lists, with a default text for single values that are
 * missing. The readers fill separate fields of the same object, and a rule that needs two sets
 * waits until both have been read. The result holds its own copies and does not refer back to the
 * service.
 */
#include "Extractor/vyrmResource/model/ModelOptions.h"

#include "Extractor/vyrmResource/model/ExtractorService.h"
#include "common/Encodings.h"
#include "common/Languages.h"
#include "common/Strings.h"
#include "plexaml/PlexaMLDef.h"

namespace OVEX {
namespace {

using Def = PlexaMLDef;

/// One parameter container of the service, which need not exist.
struct ParameterSet {
    // Both members are references, so a ParameterSet must not outlive the service or the name it
    // was built from. readModelOptions builds each one inside the call that uses it, which keeps
    // even a temporary name alive until the reader returns.
    const ExtractorService& service;
    const std::string& setName;

    // The default replaces a missing container, a missing parameter and a parameter without
    // values, but not a stored empty string. The result refers to the stored value or to `absent`
    // itself, so `absent` must live as long as the result is used.
    const std::string& text(const std::string& name, const std::string& absent) const {
        const Parameter_* const parameter = service.findParameter(setName, name);
        return parameter && !parameter->values.empty() ? parameter->values.front() : absent;
    }

    // The default is text as well and goes through the same conversion as a stored value.
    int number(const std::string& name, const std::string& absent) const {
        return stringToInt(text(name, absent));
    }

    // Any number but zero sets the flag, so 2 and -1 count as true just as 1 does.
    bool flag(const std::string& name, const std::string& absent) const { return number(name, absent) != 0; }

    // Lists have no default: a missing parameter and one without values both give an empty list.
    // All values are copied in order, where text takes only the first.
    std::vector<std::string> values(const std::string& name) const {
        const Parameter_* const parameter = service.findParameter(setName, name);
        return parameter ? parameter->values : std::vector<std::string>();
    }
};

// The order matters in two places: the language is read before the main language, which falls back
// on it, and the length limits are compared only after both have been read.
void readDocumentSettings(const ParameterSet& set, ModelOptions& options) {
    const std::string& language =
        set.text(Def::_PARAM_NAME_LANGUAGE_STR, Def::_DEFAULT_PARAM_VAL_LANGUAGE_STR);
    options.documentLanguage = langCodeToId(language);
    // The fallback is the code of the document language, not a fixed default. With a language of
    // `fr` and no main language, both fields get the id of `fr`.
    options.mainLanguage = langCodeToId(set.text(Def::_PARAM_NAME_MAIN_LANGUAGE_STR, language));
    options.minCharPerExtract = set.number(Def::_PARAM_NAME_MIN_CHAR_PER_EXTRACT_STR,
                                           Def::_DEFAULT_PARAM_VAL_MIN_CHAR_PER_EXTRACT_STR);
    options.maxCharPerExtract = set.number(Def::_PARAM_NAME_MAX_CHAR_PER_EXTRACT_STR,
                                           Def::_DEFAULT_PARAM_VAL_MAX_CHAR_PER_EXTRACT_STR);
    options.textualUnity =
        set.number(Def::_PARAM_NAME_TEXTUAL_UNITY_STR, Def::_DEFAULT_PARAM_VAL_TEXTUAL_UNITY_STR);
    options.documentType =
        set.number(Def::_PARAM_NAME_DOCUMENT_TYPE_STR, Def::_DEFAULT_PARAM_VAL_DOCUMENT_TYPE_STR);
    // Stored in the model by name but kept as an id; the default name is converted in the same
    // way.
    options.textEncoding = encodingNameToId(
        set.text(Def::_PARAM_NAME_TEXT_ENCODING_STR, Def::_DEFAULT_PARAM_VAL_TEXT_ENCODING_STR));
    options.checkValidExtension = set.flag(Def::_PARAM_NAME_CHECK_VALID_EXTENSION_STR,
                                           Def::_DEFAULT_PARAM_VAL_CHECK_VALID_EXTENSION_STR);
    options.filteringDir =
        set.text(Def::_PARAM_NAME_FILTERING_DIR_STR, Def::_DEFAULT_PARAM_VAL_FILTERING_DIR_STR);
    options.sortDate = set.text(Def::_PARAM_NAME_SORT_DATE_STR, Def::_DEFAULT_PARAM_VAL_SORT_DATE_STR);
    options.germanFiltering =
        set.flag(Def::_PARAM_NAME_GERMAN_FILTERING_STR, Def::_DEFAULT_PARAM_VAL_GERMAN_FILTERING_STR);

    // Compared without sign, so that a maximum of -1 stands for no limit.
    if (static_cast<unsigned>(options.maxCharPerExtract) <=
        static_cast<unsigned>(options.minCharPerExtract)) {
        // Equal limits end up here too. With a minimum of 5, a maximum of 5 or 3 is replaced by
        // the default, while 6 is kept, and so is -1, which compares as 4294967295 with 32-bit
        // integers. A minimum of -1 is the largest value in this comparison, so every maximum is
        // then replaced. The minimum stays as it is, and the default is not compared again.
        options.maxCharPerExtract = stringToInt(Def::_DEFAULT_PARAM_VAL_MAX_CHAR_PER_EXTRACT_STR);
    }
}

// The settings here do not depend on each other, so their order is free. No range is checked:
// numbers are stored as converted.
void readExtractionSettings(const ParameterSet& set, ModelOptions& options) {
    options.maxWordLength =
        set.number(Def::_PARAM_NAME_MAX_WORD_LENGTH_STR, Def::_DEFAULT_PARAM_VAL_MAX_WORD_LENGTH_STR);
    // Kept as the model gives it; the bound for parallel regions is applied in workerCount, to the
    // number the resource reports.
    options.nbThreads = set.number(Def::_PARAM_NAME_NB_THREADS_STR, Def::_DEFAULT_PARAM_VAL_NB_THREADS_STR);
    // The fallback is the constant of one of the solutions itself and not a separate default
    // constant.
    options.parseSolution = set.text(Def::_PARAM_NAME_PARSE_SOLUTION_STR, Def::_PARSE_SOLUTION_AUTO_STR);
    options.xtrFreqThreshold =
        set.number(Def::_PARAM_NAME_XTR_FREQ_THRESHOLD_STR, Def::_DEFAULT_PARAM_VAL_XTR_FREQ_THRESHOLD_STR);
    options.upperCase = set.flag(Def::_PARAM_NAME_UPPER_CASE_STR, Def::_DEFAULT_PARAM_VAL_UPPER_CASE_STR);
    options.extractDigit =
        set.flag(Def::_PARAM_NAME_EXTRACT_DIGIT_STR, Def::_DEFAULT_PARAM_VAL_EXTRACT_DIGIT_STR);
    options.extractMailUrl =
        set.flag(Def::_PARAM_NAME_EXTRACT_MAIL_URL_STR, Def::_DEFAULT_PARAM_VAL_EXTRACT_MAIL_URL_STR);
    options.extractUniterms =
        set.flag(Def::_PARAM_NAME_EXTRACT_UNITERMS_STR, Def::_DEFAULT_PARAM_VAL_EXTRACT_UNITERMS_STR);
    // A number and not a flag, so values above 1 stay distinct.
    options.extractionPatterns =
        set.number(Def::_PARAM_NAME_EXTRACTION_PATTERNS_STR, Def::_DEFAULT_PARAM_VAL_EXTRACTION_PATTERNS_STR);
    options.normalization =
        set.flag(Def::_PARAM_NAME_NORMALIZATION_STR, Def::_DEFAULT_PARAM_VAL_NORMALIZATION_STR);
    options.saveResultInRepository = set.flag(Def::_PARAM_NAME_SAVE_RESULT_IN_REPOSITORY,
                                              Def::_DEFAULT_PARAM_VAL_SAVE_RESULT_IN_REPOSITORY_STR);
    // Not final yet: readModelOptions clears it again when the index settings name an output mode.
    options.saveMatchInRepository = set.flag(Def::_PARAM_NAME_SAVE_MATCH_IN_REPOSITORY,
                                             Def::_DEFAULT_PARAM_VAL_SAVE_MATCH_IN_REPOSITORY_STR);
    options.termContainerDepth =
        set.number(Def::_PARAM_NAME_TERM_CONTAINER_DEPTH, Def::_DEFAULT_PARAM_VAL_TERM_CONTAINER_DEPTH_STR);
    options.charCodesStop =
        set.flag(Def::_PARAM_NAME_CHAR_CODES_STOP_STR, Def::_DEFAULT_PARAM_VAL_CHAR_CODES_STOP_STR);
    // Kept as one string, just as it stands in the model; it is not split into codes here.
    options.listCharCodesStop =
        set.text(Def::_PARAM_NAME_LIST_CHAR_CODES_STOP_STR, Def::_DEFAULT_PARAM_VAL_LIST_CHAR_CODES_STOP_STR);
    options.createMinimalModel =
        set.flag(Def::_PARAM_NAME_CREATE_MINIMAL_MODEL_STR, Def::_DEFAULT_PARAM_VAL_CREATE_MINIMAL_MODEL_STR);
    options.showJapaneseNativeResult = set.flag(Def::_PARAM_NAME_SHOW_JAPANESE_NATIVE_RESULT_STR,
                                                Def::_DEFAULT_PARAM_VAL_SHOW_JAPANESE_NATIVE_RESULT_STR);
    options.showJapaneseNativeResultOutputFile =
        set.text(Def::_PARAM_NAME_SHOW_JAPANESE_NATIVE_RESULT_OUTPUT_FILE_STR,
                 Def::_DEFAULT_PARAM_VAL_SHOW_JAPANESE_NATIVE_RESULT_OUTPUT_FILE_STR);
    options.extractNonLing =
        set.flag(Def::_PARAM_NAME_EXTRACT_NON_LING_STR, Def::_DEFAULT_PARAM_VAL_EXTRACT_NON_LING_STR);
}

void readGroupingSettings(const ParameterSet& set, ModelOptions& options) {
    options.fuzzyGrouping =
        set.flag(Def::_PARAM_NAME_FUZZY_GROUPING_STR, Def::_DEFAULT_PARAM_VAL_FUZZY_GROUPING_STR);
    options.personGrouping =
        set.flag(Def::_PARAM_NAME_PERSON_GROUPING_STR, Def::_DEFAULT_PARAM_VAL_PERSON_GROUPING_STR);
    options.fuzzyGroupingMinChar = set.number(Def::_PARAM_NAME_FUZZY_GROUPING_MIN_CHAR_STR,
                                              Def::_DEFAULT_PARAM_VAL_FUZZY_GROUPING_MIN_CHAR_STR);
    options.nbPlainPermutedWords = set.number(Def::_PARAM_NAME_NB_PLAIN_PERMUTED_WORDS_STR,
                                              Def::_DEFAULT_PARAM_VAL_NB_PLAIN_PERMUTED_WORDS_STR);
    // Without a default, an empty list can mean a missing parameter as well as one that has no
    // values.
    options.groupJapaneseAlgorithms = set.values(Def::_PARAM_NAME_GROUP_JAPANESE_ALGORITHMS_STR);
}

void readIndexSettings(const ParameterSet& set, ModelOptions& options) {
    options.applyTla = set.flag(Def::_PARAM_NAME_APPLY_TLA, Def::_DEFAULT_PARAM_VAL_APPLY_TLA);
    // A mode that is not empty also acts outside this set: readModelOptions then clears
    // saveMatchInRepository, even if applyTla is off.
    options.tlaOutputMode =
        set.text(Def::_PARAM_NAME_TLA_OUTPUT_MODE, Def::_DEFAULT_PARAM_VAL_TLA_OUTPUT_MODE);
    options.tlaOutputFile =
        set.text(Def::_PARAM_NAME_TLA_OUTPUT_FILE, Def::_DEFAULT_PARAM_VAL_TLA_OUTPUT_FILE);
    options.tlaHitOnly = set.flag(Def::_PARAM_NAME_TLA_HIT_ONLY, Def::_DEFAULT_PARAM_VAL_TLA_HIT_ONLY);
    options.tlaManageDbl = set.flag(Def::_PARAM_NAME_TLA_MANAGE_DBL, Def::_DEFAULT_PARAM_VAL_TLA_MANAGE_DBL);
    options.optimiseSpeed =
        set.flag(Def::_PARAM_NAME_OPTIMISE_SPEED_STR, Def::_DEFAULT_PARAM_VAL_OPTIMISE_SPEED_STR);
    options.tlaJapaneseSenseMode = set.text(Def::_PARAM_NAME_TLA_JAPANESE_SENSE_MODE_STR,
                                            Def::_DEFAULT_PARAM_VAL_TLA_JAPANESE_SENSE_MODE_STR);
    options.tlaJapaneseAlgorithms = set.values(Def::_PARAM_NAME_TLA_JAPANESE_ALGORITHMS_STR);
    // createTlaSetsIterator reads this parameter with the same default straight from the service,
    // so a change to either has to be made in both places.
    options.applyTlaSetName =
        set.text(Def::_PARAM_NAME_APPLY_TLA_SETNAME, Def::_DEFAULT_PARAM_VAL_APPLY_TLA_SETNAME);
}

// Only copies values into the options: no connection is opened, and the two language settings stay
// text, unlike the languages in readDocumentSettings.
void readTranslationSettings(const ParameterSet& set, ModelOptions& options) {
    options.languageWeaverHostname = set.text(Def::_PARAM_NAME_LANGUAGE_WEAVER_HOSTNAME_STR,
                                              Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_HOSTNAME_STR);
    options.languageWeaverPort = set.number(Def::_PARAM_NAME_LANGUAGE_WEAVER_PORT_STR,
                                            Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_PORT_STR);
    options.languageWeaverSourceLanguage =
        set.text(Def::_PARAM_NAME_LANGUAGE_WEAVER_SOURCE_LANGUAGE_STR,
                 Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_SOURCE_LANGUAGE_STR);
    options.languageWeaverTargetLanguage =
        set.text(Def::_PARAM_NAME_LANGUAGE_WEAVER_TARGET_LANGUAGE_STR,
                 Def::_DEFAULT_PARAM_VAL_LANGUAGE_WEAVER_TARGET_LANGUAGE_STR);
    options.translationAccuracy = set.number(Def::_PARAM_NAME_TRANSLATION_ACCURACY_STR,
                                             Def::_DEFAULT_PARAM_VAL_TRANSLATION_ACCURACY_STR);
    options.translationDirectory =
        set.text(Def::_PARAM_NAME_TRANSLATION_DIRECTORY_STR, Def::_DEFAULT_PARAM_VAL_FILTERING_DIR_STR);
    options.reUseTranslation =
        set.flag(Def::_PARAM_NAME_RE_USE_TRANSLATION_STR, Def::_DEFAULT_PARAM_VAL_RE_USE_TRANSLATION_STR);
    options.suspendInvalidChar =
        set.flag(Def::_PARAM_NAME_SUSPEND_INVALID_CHAR_STR, Def::_DEFAULT_PARAM_VAL_SUSPEND_INVALID_CHAR_STR);
    options.linkType = set.number(Def::_PARAM_NAME_LINK_TYPE_STR, Def::_DEFAULT_PARAM_VAL_LINK_TYPE_STR);
}

// Covers the settings with known names. The free-form part of the identifier's configuration is a
// container of its own, read by readIdentifierConfiguration.
void readIdentifierSettings(const ParameterSet& set, ModelOptions& options) {
    options.useFirstSupportedLanguage = set.flag(Def::_PARAM_NAME_USE_FIRST_SUPPORTED_LANGUAGE_STR,
                                                 Def::_DEFAULT_PARAM_VAL_USE_FIRST_SUPPORTED_LANGUAGE_STR);
    // Stays the text from the model and is not converted to an eLang, so whoever uses it has to do
    // that.
    options.fallbackLanguage =
        set.text(Def::_PARAM_NAME_FALLBACK_LANGUAGE_STR, Def::_DEFAULT_PARAM_VAL_FALLBACK_LANGUAGE_STR);
    options.numChars = set.number(Def::_PARAM_NAME_NUM_CHARS_STR, Def::_DEFAULT_PARAM_VAL_NUM_CHARS_STR);
    options.verbose = set.flag(Def::_PARAM_NAME_VERBOSE_STR, Def::_DEFAULT_PARAM_VAL_VERBOSE_STR);
    options.logFile = set.text(Def::_PARAM_NAME_LOGFILE_STR, Def::_DEFAULT_PARAM_VAL_LOGFILE_STR);
}

// Reads nothing but lists, so a model without this container simply leaves all five empty.
void readProcessorSettings(const ParameterSet& set, ModelOptions& options) {
    options.tags = set.values(Def::_PARAM_NAME_TAGS_STR);
    options.keys = set.values(Def::_PARAM_NAME_KEYS_STR);
    options.excludedDirectories = set.values(Def::_PARAM_NAME_EXCLUDED_DIRECTORIES_STR);
    options.fileExtensions = set.values(Def::_PARAM_NAME_FILE_EXTENSIONS_STR);
    options.docIdTags = set.values(Def::_PARAM_NAME_DOCID_TAGS_STR);
}

// The parameter names of this container are not fixed, so all its parameters are walked in order
// and each becomes one line. A parameter `a` with the values `1` and `2` gives `a`, a tab and `1`.
// A missing container gives no lines.
std::vector<std::string> readIdentifierConfiguration(const ExtractorService& service) {
    std::vector<std::string> lines;
    const ParameterContainer_* const set =
        service.findParameterContainer(Def::_PARAMETERS_NAME_LANGIDENTIFIERCONF_STR);
    if (!set) return lines;
    for (const auto& parameter : set->parameters) {
        // front() needs a value, and a name not known beforehand has no default to fall back on,
        // so the parameter is left out.
        if (!parameter->values.empty())
            lines.push_back(parameter->getName() + '\t' + parameter->values.front());
    }
    return lines;
}

}  // namespace

ModelOptions readModelOptions(const ExtractorService& service) {
    ModelOptions options;
    // The braces build a ParameterSet that lives only for this call. The readers write to
    // different fields, so the calls may change places with each other, but not with the rule
    // after them.
    readDocumentSettings({service, Def::_PARAMETERS_NAME_DOCUMENT_SETTINGS_STR}, options);
    readExtractionSettings({service, Def::_PARAMETERS_NAME_EXTRACT_SETTINGS_STR}, options);
    readGroupingSettings({service, Def::_PARAMETERS_NAME_GROUP_SETTINGS_STR}, options);
    readIndexSettings({service, Def::_PARAMETERS_NAME_INDEX_SETTINGS_STR}, options);
    readTranslationSettings({service, Def::_PARAMETERS_NAME_TRANSLATION_SETTINGS_STR}, options);
    readIdentifierSettings({service, Def::_PARAMETERS_NAME_LANGIDENTIFIERINI_STR}, options);
    readProcessorSettings({service, Def::_PARAMETERS_NAME_DOCPROCESSOR_SETTINGS_STR}, options);
    options.langIdentifierConfiguration = readIdentifierConfiguration(service);
    // Must follow readExtractionSettings, which sets the flag, and readIndexSettings, which sets
    // the mode; placed earlier, it would test an empty mode or be overwritten. A model that asks
    // for saved matches and also names an output mode ends up with false.
    if (!options.tlaOutputMode.empty()) options.saveMatchInRepository = false;
    return options;
}

}  // namespace OVEX
