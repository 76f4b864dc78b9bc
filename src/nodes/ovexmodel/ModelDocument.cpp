// The settings are written into a working document of their own, which is merged into the template
// last. So they replace the template's parameters of the same names and leave its others alone.

#include "nodes/ovexmodel/ModelDocument.h"

#include <algorithm>

#include <boost/make_shared.hpp>

#include "common/CException.h"
#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"
#include "common/words/Languages.h"
#include "nodes/common/DocumentHeader.h"
#include "nodes/ovexmodel/CategoryParameters.h"

namespace OVEX::nodes {
namespace {

using Def = PlexaMLDef;
using Container = boost::shared_ptr<ParameterContainer_>;

/// The order of the members is the order of the parts in the document.
struct WorkingDocument {
    WorkingDocument() {
        document.setTextModel(boost::make_shared<TextModel_>());
        document.getTextModel()->setView(view);
    }

    PlexaML document;
    Container view = boost::make_shared<ParameterContainer_>();
    boost::shared_ptr<TextService_> classifier =
        document.addTextService(Def::_TEXTSERVICE_NAME_CLASSIFIER_STR);
    boost::shared_ptr<TextService_> extractor = document.addTextService(Def::_TEXTSERVICE_NAME_EXTRACTOR_STR);
    Container reading = extractor->addParameter(Def::_PARAMETERS_NAME_DOCUMENT_SETTINGS_STR);
    Container extraction = extractor->addParameter(Def::_PARAMETERS_NAME_EXTRACT_SETTINGS_STR);
    Container grouping = extractor->addParameter(Def::_PARAMETERS_NAME_GROUP_SETTINGS_STR);
    Container indexation = extractor->addParameter(Def::_PARAMETERS_NAME_INDEX_SETTINGS_STR);
    Container translation = extractor->addParameter(Def::_PARAMETERS_NAME_TRANSLATION_SETTINGS_STR);
};

using Format = std::string (*)(const OVEXModelNodeParameters& values, const std::string& key);

std::string asText(const OVEXModelNodeParameters& values, const std::string& key) { return values.text(key); }

std::string asFlag(const OVEXModelNodeParameters& values, const std::string& key) {
    return values.flag(key) ? "1" : "0";
}

std::string asInteger(const OVEXModelNodeParameters& values, const std::string& key) {
    return std::to_string(values.integer(key));
}

std::string asJapaneseAlgorithm(const OVEXModelNodeParameters& values, const std::string& key) {
    switch (values.number(key)) {
        case 0: return Def::_TLA_JAPANESE_ALGORITHMS_SENSE;
        case 1: return Def::_TLA_JAPANESE_ALGORITHMS_DEPEND;
        default: return Def::_TLA_JAPANESE_ALGORITHMS_NONE;
    }
}

std::string asSenseMode(const OVEXModelNodeParameters& values, const std::string& key) {
    switch (values.number(key)) {
        case 0: return Def::_TLA_JAPANESE_SENSE_MODE_HATSUGEN;
        case 1: return Def::_TLA_JAPANESE_SENSE_MODE_TANBUN;
        default: return Def::_TLA_JAPANESE_SENSE_MODE_ALL;
    }
}

/// A setting that gives one parameter each time that it is met.
struct DirectSetting {
    std::string_view key;
    Format format;
    Container WorkingDocument::*container;
    const std::string& parameter;
};

constexpr auto kReading = &WorkingDocument::reading;
constexpr auto kExtraction = &WorkingDocument::extraction;
constexpr auto kGrouping = &WorkingDocument::grouping;
constexpr auto kIndexation = &WorkingDocument::indexation;

constexpr DirectSetting kDirectSettings[] = {
    {"language", asText, kReading, Def::_PARAM_NAME_LANGUAGE_STR},
    {"use_minimal_model", asFlag, kExtraction, Def::_PARAM_NAME_CREATE_MINIMAL_MODEL_STR},
    {"concept_count_limit", asInteger, kExtraction, Def::_PARAM_NAME_XTR_FREQ_THRESHOLD_STR},
    {"fix_punctuation", asFlag, kExtraction, Def::_PARAM_NAME_NORMALIZATION_STR},
    {"extract_uniterm", asFlag, kExtraction, Def::_PARAM_NAME_EXTRACT_UNITERMS_STR},
    {"extract_nonlinguistic", asFlag, kExtraction, Def::_PARAM_NAME_EXTRACT_NON_LING_STR},
    {"upper_case", asFlag, kExtraction, Def::_PARAM_NAME_UPPER_CASE_STR},
    {"fix_spelling", asFlag, kGrouping, Def::_PARAM_NAME_FUZZY_GROUPING_STR},
    {"group_names", asFlag, kGrouping, Def::_PARAM_NAME_PERSON_GROUPING_STR},
    {"permutation", asInteger, kGrouping, Def::_PARAM_NAME_NB_PLAIN_PERMUTED_WORDS_STR},
    {"jp_algorithm", asJapaneseAlgorithm, kIndexation, Def::_PARAM_NAME_TLA_JAPANESE_ALGORITHMS_STR},
    {"jp_algorithm_sense_mode", asSenseMode, kIndexation, Def::_PARAM_NAME_TLA_JAPANESE_SENSE_MODE_STR},
};

OVEXModelNodeParameters readSettings(const std::vector<NodeParameter>& parameters, WorkingDocument& working) {
    OVEXModelNodeParameters values;
    for (const NodeParameter& parameter : parameters) {
        values.set(parameter);
        for (const DirectSetting& setting : kDirectSettings) {
            if (setting.key != parameter.name) continue;
            (working.*setting.container)
                ->addParameter(setting.parameter, setting.format(values, parameter.name));
        }
    }
    working.extraction->addParameter(Def::_PARAM_NAME_EXTRACTION_PATTERNS_STR, 1);
    return values;
}

OVEXModelSettings lastingSettings(const OVEXModelNodeParameters& values) {
    return {.document = PlexaML(),
            .readPath = values.text("method") == "ReadPath",
            .interactive = values.text("model_output_type") == "Interactive",
            .debug = values.flag("debug_on"),
            .textField = values.text("text"),
            .language = values.text("language"),
            .translateFrom = values.text("translate_from_language")};
}

void setModelDocumentHeader(PlexaML& document) { setDocumentHeader(document, "OVEX"); }

ModelError loadTemplate(const OVEXModelNodeParameters& values, OVEXModelSettings& settings) {
    const std::string xml = values.text("template_data");
    if (xml.empty()) return kNoTemplate;
    try {
        settings.document.parseFromString(xml, kEncodingUtf8);
    } catch (const CException&) {
        return kBadTemplate;
    }
    setModelDocumentHeader(settings.document);

    const bool needsPatterns = settings.interactive && values.text("interactive_view") == "TLA" &&
                               !values.flag("use_interactive_info");
    return needsPatterns && !settings.document.checkForTLAPatterns() ? kNoTextLinkPatterns : kModelOk;
}

/// A document type of which only some named parts are read.
struct PartedType {
    std::string_view docType;
    const char* namesKey;
    const std::string& parameter;
    ModelError withoutNames;
};

constexpr PartedType kPartedTypes[] = {
    {"1", "mvoxa", Def::_PARAM_NAME_KEYS_STR, kNoStructuredFields},
    {"2", "mtag", Def::_PARAM_NAME_TAGS_STR, kNoXmlTags},
};

ModelError addReadPathSettings(const OVEXModelNodeParameters& values, WorkingDocument& working) {
    ParameterContainer_& reading = *working.reading;
    reading.addParameter(Def::_PARAM_NAME_DOCUMENT_TYPE_STR, values.text("docType"));
    reading.addParameter(Def::_PARAM_NAME_TEXTUAL_UNITY_STR, values.text("unity"));
    reading.addParameter(Def::_PARAM_NAME_TEXT_ENCODING_STR, values.text("encoding"));
    if (values.cutsIntoParagraphs()) {
        reading.addParameter(Def::_PARAM_NAME_MIN_CHAR_PER_EXTRACT_STR, values.integer("para_min"));
        reading.addParameter(Def::_PARAM_NAME_MAX_CHAR_PER_EXTRACT_STR, values.integer("para_max"));
    }
    for (const PartedType& type : kPartedTypes) {
        if (type.docType != values.text("docType")) continue;
        const std::string names = values.text(type.namesKey);
        if (names.empty()) return type.withoutNames;
        const Container processor =
            working.extractor->addParameter(Def::_PARAMETERS_NAME_DOCPROCESSOR_SETTINGS_STR);
        processor->addParameter(type.parameter, "")->values = splitString(names, "\n\r\t");
    }
    return kModelOk;
}

void addTranslationSettings(const OVEXModelNodeParameters& values, const std::string& source,
                            ParameterContainer_& translation) {
    translation.addParameter(Def::_PARAM_NAME_LANGUAGE_WEAVER_SOURCE_LANGUAGE_STR, source);
    translation.addParameter(Def::_PARAM_NAME_LANGUAGE_WEAVER_TARGET_LANGUAGE_STR,
                             values.text("translate_to_language"));
    translation.addParameter(Def::_PARAM_NAME_TRANSLATION_ACCURACY_STR,
                             values.integer("translation_accuracy"));
    translation.addParameter(Def::_PARAM_NAME_LANGUAGE_WEAVER_HOSTNAME_STR, values.text("lw_hostname"));
    translation.addParameter(Def::_PARAM_NAME_LANGUAGE_WEAVER_PORT_STR, values.integer("lw_port"));
}

/// Every setting that the node reads: those of kDirectSettings, and these.
constexpr std::string_view kOtherSettings[] = {
    "debug_on",
    "text",
    "method",
    "model_output_type",
    "translate_from_language",
    "template_data",
    "interactive_view",
    "use_interactive_info",
    "docType",
    "unity",
    "encoding",
    "para_min",
    "para_max",
    "mvoxa",
    "mtag",
    "translate_to_language",
    "translation_accuracy",
    "lw_hostname",
    "lw_port",
    "spelling_limit",
    "model_type",
    "create_categories_technique_type",
    "concept_derivation",
    "concept_inclusion",
    "semantic_network",
    "cooccurrence_rules",
    "semantic_network_profile",
    "cooccurrence_doc_limit",
    "cooccurrence_doc_limit_n",
    "maximum_category_n",
    "type_frequency_n",
    "apply_techniques",
    "top_concept_n",
    "top_percentage_n",
    "maximum_categories_per_concept",
    "minimum_concepts_per_category",
    "maximum_concepts_per_category",
    "maximum_number_concept_per_cooccurrence",
    "minimum_link_value_percent",
    "extract_top",
};

}  // namespace

bool OVEXModelNodeParameters::knows(std::string_view name) {
    return std::ranges::find(kOtherSettings, name) != std::end(kOtherSettings) ||
           std::ranges::any_of(kDirectSettings,
                               [name](const DirectSetting& setting) { return setting.key == name; });
}

ModelError buildModelDocument(OVEXModelSettings& settings, const std::vector<NodeParameter>& parameters) {
    WorkingDocument working;
    const OVEXModelNodeParameters values = readSettings(parameters, working);
    settings = lastingSettings(values);

    if (const ModelError error = loadTemplate(values, settings)) return error;
    if (settings.readPath) {
        if (const ModelError error = addReadPathSettings(values, working)) return error;
    }
    if (settings.language == "lw")
        addTranslationSettings(values, settings.translateFrom, *working.translation);
    if (values.flag("fix_spelling")) {
        working.grouping->addParameter(Def::_PARAM_NAME_FUZZY_GROUPING_MIN_CHAR_STR,
                                       values.integer("spelling_limit"));
    }
    working.view->addParameter("bAscending", 0);
    working.view->addParameter("bTotalCount", 1);
    if (!settings.interactive) addCategoryParameters(values, *working.classifier, *working.view);

    // A merge takes over the header of the document that is merged in.
    setModelDocumentHeader(working.document);
    working.document.setLanguage(langCodeToId(settings.language));
    working.document.setDebug(settings.debug);
    settings.document.merge(working.document, false);
    return kModelOk;
}

}  // namespace OVEX::nodes
