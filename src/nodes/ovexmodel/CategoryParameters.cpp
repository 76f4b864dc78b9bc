#include "nodes/ovexmodel/CategoryParameters.h"

#include "plexaml/PlexaMLDef.h"

namespace OVEX::nodes {
namespace {

using Def = PlexaMLDef;

constexpr int kNoLimit = -1;
constexpr int kDocumentLevel = 2;
constexpr int kParagraphLevel = 3;

struct NamedSetting {
    const char* key;
    const std::string& name;
};

constexpr NamedSetting kLinkTechniques[] = {
    {"concept_derivation", Def::_VAL_E_CREATE_LINK_BY_Derivation_STR},
    {"concept_inclusion", Def::_VAL_E_CREATE_LINK_BY_Inclusion_STR},
    {"semantic_network", Def::_VAL_E_CREATE_LINK_BY_Semantics_STR},
    {"cooccurrence_rules", Def::_VAL_E_CREATE_LINK_BY_Cooccurrence_STR},
};

constexpr NamedSetting kGroupingLimits[] = {
    {"maximum_category_n", Def::_PARAM_NAME_I_MAX_TOP_LEVEL_CATS_STR},
    {"maximum_categories_per_concept", Def::_PARAM_NAME_I_MAX_CAT_FOR_A_CONCEPT_STR},
    {"minimum_concepts_per_category", Def::_PARAM_NAME_I_MIN_DESCRIPTOR_PER_FLAG_CAT_STR},
    {"maximum_concepts_per_category", Def::_PARAM_NAME_I_MAX_DESCRIPTOR_PER_FLAT_CAT_STR},
    {"maximum_number_concept_per_cooccurrence", Def::_PARAM_NAME_I_MAX_DESCRIPTOR_PER_COOC_RULE_STR},
    {"minimum_link_value_percent", Def::_PARAM_NAME_I_MIN_LINK_VALUE_STR},
};

struct SemanticProfile {
    std::string_view name;
    int minLinkValue;
    int maxSteps;
};

constexpr SemanticProfile kSemanticProfiles[] = {{"Wider", 20, 3}, {"Narrow", 30, 2}};

void addLinkTechniques(const OVEXModelNodeParameters& values, ParameterContainer_& building) {
    std::vector<std::string> techniques{Def::_VAL_E_CREATE_LINK_BY_Equivalence_STR};
    for (const NamedSetting& technique : kLinkTechniques) {
        if (values.flag(technique.key)) techniques.push_back(technique.name);
    }
    if (techniques.size() == 1) return;
    building.addParameter(Def::_PARAM_NAME_E_CREATE_LINK_BY_STR, "")->values = std::move(techniques);

    if (!values.flag("semantic_network")) return;
    for (const SemanticProfile& profile : kSemanticProfiles) {
        if (profile.name != values.text("semantic_network_profile")) continue;
        building.addParameter(Def::_PARAM_NAME_I_MIN_LINK_VALUE_SEMANTICS_STR, profile.minLinkValue);
        building.addParameter(Def::_PARAM_NAME_I_MAX_STEPS_SEMANTICS_STR, profile.maxSteps);
    }
}

void addGroupingView(const OVEXModelNodeParameters& values, ParameterContainer_& view) {
    if (values.flag("cooccurrence_rules")) {
        const bool limited = values.flag("cooccurrence_doc_limit");
        view.addParameter("bShowIndex", 1);
        view.addParameter("iMaxDocuments", limited ? values.integer("cooccurrence_doc_limit_n") : kNoLimit);
    }
    const std::string scope = values.text("apply_techniques");
    if (scope == "Concept") {
        view.addParameter("iMaxTerms", values.integer("top_concept_n"));
    } else if (scope == "Percentage") {
        view.addParameter("iMaxTerms", values.integer("top_percentage_n"));
        view.addParameter("eMaxTermsMode", "percent");
    } else if (scope == "All") {
        view.addParameter("iMaxTerms", kNoLimit);
    }
}

void addConceptGrouping(const OVEXModelNodeParameters& values, ParameterContainer_& building) {
    building.addParameter(Def::_PARAM_NAME_E_CREATE_CATEGORIES_BY_STR,
                          Def::_VAL_E_CREATE_CATEGORIES_BY_links_STR);
    building.addParameter(Def::_PARAM_NAME_E_KIND_OF_DESCRIPTOR_STR, Def::_VAL_E_KIND_OF_DESCRIPTOR_term_STR);
    addLinkTechniques(values, building);
    for (const NamedSetting& limit : kGroupingLimits)
        building.addParameter(limit.name, values.integer(limit.key));
}

void addFrequencyGrouping(const OVEXModelNodeParameters& values, ParameterContainer_& building) {
    building.addParameter(Def::_PARAM_NAME_E_CREATE_CATEGORIES_BY_STR,
                          Def::_VAL_E_CREATE_CATEGORIES_BY_docFrequency_STR);
    building.addParameter(Def::_PARAM_NAME_E_KIND_OF_DESCRIPTOR_STR, Def::_VAL_E_KIND_OF_DESCRIPTOR_term_STR);
    building.addParameter(Def::_PARAM_NAME_I_MAX_TOP_LEVEL_CATS_STR, values.integer("type_frequency_n"));
    building.addParameter(Def::_PARAM_NAME_I_MIN_NO_OF_DOC_STR, 1);
    building.addParameter(Def::_PARAM_NAME_I_MIN_DESCRIPTOR_PER_FLAG_CAT_STR, 1);
}

void addCategoryModel(const OVEXModelNodeParameters& values, ParameterContainer_& building,
                      ParameterContainer_& view) {
    view.addParameter("eSortOn", "nbdocs");
    building.addParameter(Def::_PARAM_NAME_B_WANT_TAXO_IN_OUTPUT_STR, 1);
    building.addParameter(Def::_PARAM_NAME_I_CORPUS_LEVEL_STR,
                          values.cutsIntoParagraphs() ? kParagraphLevel : kDocumentLevel);

    const std::string technique = values.text("create_categories_technique_type");
    if (technique == "ConceptGrouping") {
        addConceptGrouping(values, building);
        addGroupingView(values, view);
    } else if (technique == "Frequency") {
        addFrequencyGrouping(values, building);
    }
}

void addConceptModel(const OVEXModelNodeParameters& values, ParameterContainer_& building,
                     ParameterContainer_& view) {
    const int size = values.integer("extract_top");
    view.addParameter("eSortOn", "occ");
    view.addParameter("iMaxTerms", size);
    building.addParameter(Def::_PARAM_NAME_B_WANT_TAXO_IN_OUTPUT_STR, 1);
    building.addParameter(Def::_PARAM_NAME_E_KIND_OF_DESCRIPTOR_STR, Def::_VAL_E_KIND_OF_DESCRIPTOR_term_STR);
    building.addParameter(Def::_PARAM_NAME_I_MAX_TOP_LEVEL_CATS_STR, size);
    building.addParameter(Def::_PARAM_NAME_I_MAX_CATS_CHILDREN_STR, size);
    building.addParameter(Def::_PARAM_NAME_E_CREATE_CATEGORIES_BY_STR,
                          Def::_VAL_E_CREATE_CATEGORIES_BY_occFrequency_STR);
}

}  // namespace

void addCategoryParameters(const OVEXModelNodeParameters& values, TextService_& classifier,
                           ParameterContainer_& view) {
    const std::string modelType = values.text("model_type");
    if (modelType == "Categories") addCategoryModel(values, *classifier.addParameter(""), view);
    if (modelType == "Concept") addConceptModel(values, *classifier.addParameter(""), view);
}

}  // namespace OVEX::nodes
