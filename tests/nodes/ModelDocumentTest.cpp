/*
 * Checks how buildModelDocument turns a list of node settings into a PlexaML document. Tests write
 * the settings as one line of text; build() puts them behind a template document, and container()
 * builds afresh and renders one parameter container as text to compare. The expected strings
 * therefore fix the order of the parameters as well as their values. Later tests build into a
 * document directly, to check its header, its reuse and the error codes.
 */
#include <gtest/gtest.h>

#include "common/strings/Strings.h"
#include "common/words/Languages.h"
#include "nodes/ovexmodel/ModelDocument.h"

namespace OVEX::nodes {
namespace {

// Takes a copy, so that a constant document can be passed.
std::string xmlOf(PlexaML document) {
    std::string xml;
    document.writeToString(xml);
    return xml;
}

/// `settings` is "name=value name=value"; it may replace the template.
ModelError build(OVEXModelSettings& built, const std::string& settings, const PlexaML& start = {}) {
    std::vector<NodeParameter> parameters{{"template_data", xmlOf(start)}};
    // Spaces separate the settings, so a value cannot hold one, though it may hold tabs, line ends
    // or further equals signs. Every word needs its "=": without it, npos + 1 wraps to 0 and the
    // whole word would serve as both name and value.
    for (const std::string& setting : splitString(settings, " ")) {
        const std::size_t equals = setting.find('=');
        parameters.push_back({setting.substr(0, equals), setting.substr(equals + 1)});
    }
    return buildModelDocument(built, parameters);
}

// Gives "name=value" pairs in document order, with the values of a list joined by commas. A
// container without parameters gives an empty string.
std::string describe(const ParameterContainer_& container) {
    std::vector<std::string> parameters;
    for (const auto& parameter : container.parameters) {
        parameters.push_back(parameter->getName() + "=" + join(parameter->values, ","));
    }
    return join(parameters, " ");
}

/// The classifier's container has the empty name.
std::string container(const std::string& name, const std::string& settings, const PlexaML& start = {}) {
    OVEXModelSettings built;
    // EXPECT and not ASSERT, because ASSERT needs a function that returns void.
    EXPECT_EQ(build(built, settings, start), kModelOk);
    // The view belongs to the text model and not to a service, so "view" is a name reserved for it
    // here.
    if (name == "view") return describe(*built.document.getTextModel()->getView());
    for (const auto& service : built.document.textServices) {
        for (const auto& candidate : service->parameterContainers) {
            if (candidate->getName() == name) return describe(*candidate);
        }
    }
    // Keeps a container that was never made apart from one that is there but empty, which gives
    // "".
    return "absent";
}

TEST(ModelDocument, WritesTheExtractorSettings) {
    // Only the exact word "true" switches a flag on: "True" and "1" both give 0. A number is read
    // from its leading digits, so 3x gives 3, and the unknown setting leaves no trace.
    // spelling_limit takes effect only with fix_spelling=true, even when it comes first. docType,
    // unity and the encoding count only with method=ReadPath, and para_min only with unity=0.
    // Lists are split at tabs and line ends without empty items, so "a\r\n\tb\n" gives a,b. The
    // language "LW" leaves the translation container empty, as case matters.
    const struct {
        const char *container, *settings, *expected;
    } cases[] = {
        {"ExtractionSettings",
         "upper_case=True use_minimal_model=true concept_count_limit=3x fix_punctuation=true "
         "extract_uniterm=1 "
         "extract_nonlinguistic=true concept_count_limit=many unknown=1",
         "UpperCase=0 CreateMinimalModel=1 FrequencyThresHold=3 Normalization=1 ExtractUniterms=0 "
         "ExtractNonLingEntities=1 FrequencyThresHold=3 ExtractPatterns=1"},
        {"GroupingSettings", "spelling_limit=5 fix_spelling=true group_names=true permutation=2",
         "FuzzyGrouping=1 PersonGrouping=1 NumberOfPlainPermutedWords=2 FuzzyGroupingMinChar=5"},
        {"GroupingSettings", "spelling_limit=5 fix_spelling=false", "FuzzyGrouping=0"},
        {"IndexationSettings", "jp_algorithm=0 jp_algorithm_sense_mode=1",
         "TLAJapaneseAlgorithms=Sense TLAJapaneseSenseMode=SENSE_MODE_TANBUN"},
        {"IndexationSettings", "jp_algorithm=2 jp_algorithm_sense_mode=5",
         "TLAJapaneseAlgorithms=None TLAJapaneseSenseMode=SENSE_MODE_ALL"},
        {"DocumentSettings", "language=fr docType=1 unity=0", "Language=fr"},
        {"DocumentSettings", "method=ReadPath docType=0 unity=0 encoding=utf-8 para_min=1 para_max=9",
         "DocumentType=0 TextualUnity=0 TextEncoding=utf-8 MinCharPerExtract=1 MaxCharPerExtract=9"},
        {"DocumentSettings", "method=ReadPath unity=1 para_min=1",
         "DocumentType= TextualUnity=1 TextEncoding="},
        {"documentProcessor", "method=ReadPath docType=1 mvoxa=a\r\n\tb\n mtag=c", "textFields=a,b"},
        {"documentProcessor", "method=ReadPath docType=2 mvoxa=a mtag=c\td", "tags=c,d"},
        {"TranslationSettings",
         "language=lw lw_port=80 lw_hostname=h translation_accuracy=2 translate_to_language=eng "
         "translate_from_language=fra",
         "LanguageWeaverSourceLanguage=fra LanguageWeaverTargetLanguage=eng TranslationAccuracy=2 "
         "LanguageWeaverHostName=h LanguageWeaverPort=80"},
        {"TranslationSettings", "language=LW lw_port=80", ""},
    };
    for (const auto& [name, settings, expected] : cases)
        EXPECT_EQ(container(name, settings), expected) << settings;
}

TEST(ModelDocument, WritesHowCategoriesAreBuilt) {
    // Each limit has a number of its own, from 1 to 9, so a value that lands in the wrong
    // parameter shows up. The text ends in a space because the cases append further settings.
    const std::string grouping =
        "model_type=Categories create_categories_technique_type=ConceptGrouping maximum_category_n=1 "
        "maximum_categories_per_concept=2 minimum_concepts_per_category=3 maximum_concepts_per_category=4 "
        "maximum_number_concept_per_cooccurrence=5 minimum_link_value_percent=6 top_concept_n=7 "
        "top_percentage_n=8 cooccurrence_doc_limit_n=9 semantic_network_profile=Narrow ";
    // The part that the grouping cases share. `links` goes in the middle and must end in a space
    // unless it is empty.
    const auto byLinks = [](const std::string& links) {
        return "bWantTaxonomyInOutput=1 iCorpusLevel=2 eCreateCategoriesBy=links eKindOfDescriptor=term " +
               links +
               "iMaxTopLevelCats=1 iMaxCatForAConcept=2 iMinDescriptorsPerFlatCat=3 "
               "iMaxDescriptorsPerFlatCat=4 "
               "iMaxDescriptorsPerCoocRule=5 iMinLinkValue=6";
    };
    // With unity=0 the corpus level is 3, otherwise 2. The grouping cases differ in what limits
    // the terms: All gives -1, Concept takes top_concept_n, which is 7, and Percentage takes
    // top_percentage_n, which is 8, and adds the percent mode. The document limit of 9 counts only
    // with cooccurrence_doc_limit=true, and is -1 without it. The Narrow profile yields 30 and 2
    // only with semantic_network=true. The link types come out in a fixed order, whatever the
    // order of the settings.
    const struct {
        std::string settings, classifier, view;
    } cases[] = {
        {"model_type=Other", "absent", ""},
        {"model_type=Concept model_output_type=Interactive", "absent", ""},
        {"model_type=Concept extract_top=7",
         "bWantTaxonomyInOutput=1 eKindOfDescriptor=term iMaxTopLevelCats=7 iMaxCatChildren=7 "
         "eCreateCategoriesBy=occFrequency",
         " eSortOn=occ iMaxTerms=7"},
        {"model_type=Categories unity=0", "bWantTaxonomyInOutput=1 iCorpusLevel=3", " eSortOn=nbdocs"},
        {"model_type=Categories create_categories_technique_type=Frequency type_frequency_n=4",
         "bWantTaxonomyInOutput=1 iCorpusLevel=2 eCreateCategoriesBy=docFrequency eKindOfDescriptor=term "
         "iMaxTopLevelCats=4 iMinNbD=1 iMinDescriptorsPerFlatCat=1",
         " eSortOn=nbdocs"},
        {grouping + "apply_techniques=All", byLinks(""), " eSortOn=nbdocs iMaxTerms=-1"},
        {grouping + "cooccurrence_rules=true apply_techniques=Concept",
         byLinks("eCreateLinksBy=Equivalence,Cooccurrence "),
         " eSortOn=nbdocs bShowIndex=1 iMaxDocuments=-1 iMaxTerms=7"},
        {grouping + "cooccurrence_rules=true cooccurrence_doc_limit=true semantic_network=true "
                    "concept_inclusion=true "
                    "concept_derivation=true apply_techniques=Percentage",
         byLinks("eCreateLinksBy=Equivalence,Derivation,Inclusion,Semantics,Cooccurrence "
                 "iMinLinkValueSemantics=30 iMaxStepsSemantics=2 "),
         " eSortOn=nbdocs bShowIndex=1 iMaxDocuments=9 iMaxTerms=8 eMaxTermsMode=percent"},
    };
    for (const auto& [settings, classifier, view] : cases) {
        EXPECT_EQ(container("", settings), classifier) << settings;
        // Two parameters open the view in every case, so `view` holds only what follows them, with
        // its leading space.
        EXPECT_EQ(container("view", settings), "bAscending=0 bTotalCount=1" + view) << settings;
    }
}

TEST(ModelDocument, SettingsOverrideTheTemplateAndKeepTheRestOfIt) {
    PlexaML start;
    const auto extraction = start.addTextService("EXTRACTOR")->addParameter("ExtractionSettings");
    extraction->addParameter("UpperCase", 0);
    extraction->addParameter("Own", "kept");
    // UpperCase is replaced where it stood, the template's own parameter stays, and what is new
    // goes to the end.
    EXPECT_EQ(container("ExtractionSettings", "upper_case=true", start),
              "UpperCase=1 Own=kept ExtractPatterns=1");
}

TEST(ModelDocument, HasItsHeaderAndNothingOfAnEarlierBuild) {
    OVEXModelSettings built;
    ASSERT_EQ(build(built, "language=fr debug_on=true text=body model_type=Concept"), kModelOk);
    EXPECT_EQ(built.document.getCreatedBy(), "VOXA");
    EXPECT_EQ(built.document.getApplicationVersion(), "1.0");
    EXPECT_EQ(langIdToCode(built.document.getLanguage()), "fr");
    EXPECT_TRUE(built.document.getDebug());
    EXPECT_EQ(built.textField, "body");

    // The same object is built into again with hardly any settings, so a language, text field or
    // classifier left from the first build would show. "True" is not "true", so debugging is off
    // as well.
    ASSERT_EQ(build(built, "debug_on=True"), kModelOk);
    EXPECT_FALSE(built.document.getDebug());
    EXPECT_EQ(built.textField, "");
    EXPECT_FALSE(contains(xmlOf(built.document), "occFrequency"));
}

TEST(ModelDocument, RejectsSettingsThatCannotWork) {
    const std::string textLinkView = "model_output_type=Interactive interactive_view=TLA";
    // The second value is the error code, with 0 for success. A later template_data replaces the
    // one that build() puts first, which is how an empty or broken template gets in. The TLA view
    // is refused only together with interactive output, and use_interactive_info=true lifts that.
    // Document type 1 needs mvoxa and type 2 needs mtag; the other type's list does not make up
    // for it.
    const std::pair<std::string, int> cases[] = {
        {"template_data=", 4},
        {"template_data=<broken", 5},
        {textLinkView, 6},
        {textLinkView + " use_interactive_info=true", 0},
        {"interactive_view=TLA", 0},
        {"method=ReadPath docType=1 mtag=a", 7},
        {"method=ReadPath docType=2 mvoxa=a", 8},
    };
    OVEXModelSettings built;
    for (const auto& [settings, code] : cases) EXPECT_EQ(build(built, settings), code) << settings;

    PlexaML withPatterns;
    // A template in Japanese makes the view acceptable that was refused with code 6 above.
    withPatterns.setLanguage(kJapanese);
    EXPECT_EQ(build(built, textLinkView, withPatterns), kModelOk);
}

}  // namespace
}  // namespace OVEX::nodes
