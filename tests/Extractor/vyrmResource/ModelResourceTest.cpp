/*
 * Checks how a resource reads a text model: defaults, limits on options, the default document
 * merged in at a load, and the choice of groups by role and language. Tests on the fixture fill
 * the inherited builder and call open(); what they add stays in the model for a second open() in
 * the same test. Option tests go through openWith(), which builds, loads and discards a model in
 * one call. saveDefault() writes default_plexaml.xml, and a later load given the same folder reads
 * it back.
 */
#include <gmock/gmock.h>
#include <omp.h>

#include "ResourceListings.h"
#include "common/threads/ThreadBound.h"
#include "support/ErrorCode.h"
#include "support/ModelBuilder.h"
#include "support/NotAFile.h"

namespace OVEX::test {
namespace {

using R = IVyrmResource;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ModelResource : public testing::Test, protected ModelBuilder {};

// Each entry is a parameter set, a name and a single value. The builder with its model and folder
// is gone when the function returns, so the resource must answer from what it took over during
// load; it also has no callback to report to.
std::unique_ptr<IVyrmResource> openWith(const std::vector<std::array<const char*, 3>>& parameters) {
    ModelBuilder builder;
    for (const auto& [set, name, value] : parameters) builder.parameter(set, name, {value});
    auto resource = createResource(nullptr, kTextModelResource);
    resource->load(builder.model, builder.folder.path());
    return resource;
}

// A model that lists no extensions would otherwise refuse every document by the default of the check.
TEST_F(ModelResource, ChecksExtensionsOnlyAgainstAListItNames) {
    EXPECT_FALSE(openWith({})->isCheckValidExtension());
    EXPECT_FALSE(
        openWith({{{"DocumentSettings", "CheckForValidFileExtensions", "1"}}})->isCheckValidExtension());
    EXPECT_TRUE(openWith({{{"documentProcessor", "fileExtensions", ".txt"}}})->isCheckValidExtension());
    EXPECT_FALSE(openWith({{{"documentProcessor", "fileExtensions", ".txt"}},
                           {{"DocumentSettings", "CheckForValidFileExtensions", "0"}}})
                     ->isCheckValidExtension());
}

TEST_F(ModelResource, OnlyTheFirstExtractorServiceIsRead) {
    // The name is matched by case: "Extractor" is not "EXTRACTOR", so what is set below goes
    // unread and the defaults answer.
    service.setName("Extractor");
    parameter("DocumentSettings", "Language", {"fr"});
    terms("ABBREVIATION", {"Mr."});
    const auto without = open();
    EXPECT_EQ(without->getLanguage(), kEnglish);
    EXPECT_EQ(without->getTextEncoding(), -2);
    EXPECT_TRUE(without->isExtractNonLing());
    EXPECT_THAT(listOf(*without, &R::getAbbreviations), IsEmpty());
    EXPECT_THAT(typesOf(*without), IsEmpty());
    EXPECT_THAT(setsOf(*without), IsEmpty());

    // Two services now fit and the first decides, which gives German; its "DE" is understood
    // although other tests write codes in small letters.
    model.addTextService("EXTRACTOR")->addParameter("DocumentSettings")->addParameter("Language", "DE");
    model.addTextService("EXTRACTOR")->addParameter("DocumentSettings")->addParameter("Language", "es");
    EXPECT_EQ(open()->getLanguage(), kGerman);
}

TEST_F(ModelResource, ParametersWithoutAValueTakeTheirDefault) {
    parameter("DocumentSettings", "Language", {});
    parameter("ExtractionSettings", "MaxWordLength", {});
    // The first value counts: "abc" reads as false, and the "1" behind it changes nothing.
    parameter("ExtractionSettings", "UpperCase", {"abc", "1"});
    parameter("languageIdentifierConf", "empty", {});
    parameter("languageIdentifierConf", "english", {"en.lm"});
    const auto resource = open();
    EXPECT_EQ(resource->getLanguage(), kEnglish);
    EXPECT_EQ(resource->getMaxWordLength(), 25);
    EXPECT_FALSE(resource->isUpperCase());
    // "stale" is in none of the parameters; it comes from the list that the getter is handed, to
    // which it adds instead of replacing. The entry without a value gives no line.
    EXPECT_THAT(listOf(*resource, &R::getLangIdentifierConfiguration),
                ElementsAre("stale", "english\ten.lm"));
}

// With a minimum of 10, the maximums 5 and 10 fall back to 800, while 11 is the smallest that is
// kept. -1 is exempt from the comparison and stays.
TEST(ModelOptions, MaximumExtractMustExceedTheMinimum) {
    for (const auto& [max, expected] : {std::pair("5", 800), {"10", 800}, {"11", 11}, {"-1", -1}}) {
        const auto resource = openWith({{"DocumentSettings", "MinCharPerExtract", "10"},
                                        {"DocumentSettings", "MaxCharPerExtract", max}});
        EXPECT_EQ(resource->getMaxCharPerExtract(), expected) << max;
    }
}

// The order of the checks matters. The first load also sets OpenMP's thread count, and -2, not
// being positive, later falls back to that count. Changing to Japanese after a load leaves the
// count alone, whereas Japanese at the load gives 1 even when 8 are asked for.
TEST(ModelOptions, ThreadCountIsPositiveAndSettledOnce) {
    const int three = std::min(3, mostWorkerThreads());
    const auto resource = openWith({{"ExtractionSettings", "NbThreads", "3"}});
    EXPECT_EQ(resource->getNbThreads(), three);
    resource->setLanguage(kJapanese);
    EXPECT_EQ(resource->getNbThreads(), three);
    EXPECT_EQ(openWith({{"ExtractionSettings", "NbThreads", "-2"}})->getNbThreads(), three)
        << "OpenMP's count";
    EXPECT_EQ(openWith({{"ExtractionSettings", "NbThreads", "8"}, {"DocumentSettings", "Language", "jp"}})
                  ->getNbThreads(),
              1);
}

// OpenMP ends the process when it cannot start the threads that it is asked for.
TEST(ModelOptions, ThreadCountStaysWithinTheProcessors) {
    const int usualThreads = omp_get_max_threads();
    for (const char* count : {"100000", "0"}) {
        // Loading lowers OpenMP's count, so it has to be raised anew in each round. "100000" meets
        // the limit directly; "0" falls back to OpenMP's 100000 and meets it then.
        omp_set_num_threads(100'000);
        EXPECT_EQ(openWith({{"ExtractionSettings", "NbThreads", count}})->getNbThreads(),
                  mostWorkerThreads());
        EXPECT_EQ(omp_get_max_threads(), mostWorkerThreads()) << count;
    }
    // The setting outlasts this test and would otherwise reach later ones.
    omp_set_num_threads(usualThreads);
}

TEST(ModelOptions, MainLanguageIsTheDocumentsUnlessGiven) {
    EXPECT_EQ(openWith({{"DocumentSettings", "Language", "fr"}})->getMainLanguage(), kFrench);
    EXPECT_EQ(openWith({{"DocumentSettings", "Language", "fr"}, {"DocumentSettings", "MainLanguage", "de"}})
                  ->getMainLanguage(),
              kGerman);
}

TEST(ModelOptions, JapaneseAlgorithmListsReplaceTheCallersList) {
    const auto resource = openWith({{"IndexationSettings", "TLAJapaneseAlgorithms", "a"}});
    Lines list{"old"};
    resource->getTlaJapaneseAlgorithms(list);
    // Each call drops what the list held: first "old", then "a", in whose place an unset parameter
    // leaves nothing.
    EXPECT_THAT(list, ElementsAre("a"));
    resource->getGroupJapaneseAlgorithms(list);
    EXPECT_THAT(list, IsEmpty());
    EXPECT_EQ(resource->getMemoryMb(), 0);
}

TEST(ModelOptions, TextLinkOutputTurnsMatchSavingOff) {
    EXPECT_TRUE(openWith({})->isSaveMatchInRepository());
    EXPECT_FALSE(openWith({{"IndexationSettings", "TLAOutputMode", "text"}})->isSaveMatchInRepository());
}

// Without text links a single pass is the rule, and "2pass" takes effect only together with a full
// model. With text links the single pass has to be asked for. Asking does not help with fuzzy
// grouping beside text links, nor with all languages, Japanese or document type 1.
TEST(ModelOptions, SinglePassIsUsedWhereItCanBe) {
    using Parameter = std::array<const char*, 3>;
    const Parameter textLinks{"IndexationSettings", "ApplyTLA", "1"};
    const Parameter onePass{"ExtractionSettings", "ParseSolution", "1pass"};
    const Parameter twoPasses{"ExtractionSettings", "ParseSolution", "2pass"};
    const Parameter fullModel{"ExtractionSettings", "CreateMinimalModel", "0"};
    const std::pair<std::vector<Parameter>, bool> cases[] = {
        {{fullModel}, true},
        {{twoPasses}, true},
        {{twoPasses, fullModel}, false},
        {{textLinks}, false},
        {{textLinks, onePass, fullModel}, true},
        {{textLinks, onePass, {"GroupingSettings", "FuzzyGrouping", "1"}}, false},
        {{onePass, {"DocumentSettings", "Language", "all"}}, false},
        {{onePass, {"DocumentSettings", "Language", "jp"}}, false},
        {{onePass, {"DocumentSettings", "DocumentType", "1"}}, false},
    };
    for (const auto& [parameters, single] : cases) {
        EXPECT_EQ(openWith(parameters)->isOneParseSolution(), single) << testing::PrintToString(parameters);
    }
}

// The file leaves out the Private parameter and the positive terms. "ALL" is absent as well, yet
// the language is restored as kAllLanguages, so it is written in a spelling of the resource's own
// and not copied.
TEST_F(ModelResource, DefaultDocumentHoldsSettingsAndAbbreviations) {
    parameter("DocumentSettings", "Language", {"ALL"});
    parameter("Private", "secret", {"x"});
    terms("ABBREVIATION", {"Mme"}, kFrench);
    terms("POSITIVE_TERMS", {"unsaved"});
    const auto resource = open();
    resource->setLanguage(kFrench);
    resource->saveDefault(folder.path());
    EXPECT_THAT(folder.read("default_plexaml.xml"),
                Not(testing::AnyOf(HasSubstr("secret"), HasSubstr("unsaved"), HasSubstr("ALL"))));

    const auto saved = createResource(&callback, kTextModelResource);
    // The second argument is the folder where a default document is looked for; a different one
    // keeps the saved file from being merged with itself.
    saved->loadFromFile(folder.path("default_plexaml.xml"), folder.path("elsewhere"));
    EXPECT_EQ(saved->getDocumentLanguage(), kAllLanguages);
    EXPECT_EQ(saved->getMainLanguage(), kFrench);
    EXPECT_THAT(listOf(*saved, &R::getAbbreviations), ElementsAre("Mme"));
}

TEST_F(ModelResource, WhatTheDefaultDocumentHoldsComesBackAtTheNextLoad) {
    parameter("languageIdentifierIni", "NUM_CHARS", {"77"});
    parameter("languageIdentifierConf", "english", {"en.lm"});
    terms("ABBREVIATION", {"Mme"});
    open()->saveDefault(folder.path());

    PlexaML next;
    // The new model brings nothing but an empty service, so the number, the configuration line and
    // the abbreviation below stem from the default document.
    next.addTextService("EXTRACTOR");
    const auto resource = createResource(&callback, kTextModelResource);
    resource->load(next, folder.path());
    EXPECT_EQ(resource->getNumChars(), 77);
    EXPECT_THAT(listOf(*resource, &R::getLangIdentifierConfiguration),
                ElementsAre("stale", "english\ten.lm"));
    EXPECT_THAT(listOf(*resource, &R::getAbbreviations), ElementsAre("Mme"));
}

TEST_F(ModelResource, DefaultDocumentIsNotWrittenInAnEncodingThatGivesNoXml) {
    model.setToEncoding("utf-16");
    const auto resource = open();
    // Written after open(), since "kept" is no XML and the load would refuse it as a default
    // document. It must survive the failed save.
    folder.write("default_plexaml.xml", "kept");
    EXPECT_EQ(errorCodeOf([&] { resource->saveDefault(folder.path()); }), kXmlOutputError);
    EXPECT_EQ(folder.read("default_plexaml.xml"), "kept");
}

TEST_F(ModelResource, ModelIsMergedOverTheDefaultDocumentAndStaysTheCallers) {
    ModelBuilder defaults;
    defaults.model.setToEncoding("utf-8");
    defaults.parameter("ExtractionSettings", "MaxWordLength", {"30"});
    defaults.parameter("ExtractionSettings", "UpperCase", {"0"});
    defaults.parameter("documentProcessor", "tags", {"résumé"});
    // Saved into the folder of the fixture, not that of defaults, so that open() below finds it.
    defaults.open()->saveDefault(folder.path());

    parameter("ExtractionSettings", "MaxWordLength", {"40"});
    model.setToEncoding("utf-8");
    model.setReferenceTime("noon");
    model.setSSLEnabled(true);
    const auto resource = open();
    EXPECT_EQ(resource->getMaxWordLength(), 40);
    EXPECT_FALSE(resource->isUpperCase());

    Values tags;
    // The merge is made in the caller's own model: it now holds the tags that only the default
    // document had, while its encoding, reference time and SSL setting are unchanged.
    model.getParamValues("tags", tags);
    EXPECT_THAT(tags, ElementsAre("résumé"));
    EXPECT_EQ(model.getToEncoding(), "utf-8");
    EXPECT_EQ(model.getReferenceTime(), "noon");
    EXPECT_TRUE(model.getSSLEnabled());
}

TEST_F(ModelResource, BadInputIsTheParsersErrorAndABadDefaultIsTheResources) {
    const auto resource = createResource(&callback, kTextModelResource);
    // This load has to come before the broken default document is written. A parse error in the
    // input reaches the caller without a message, while one in the default document becomes error
    // 1180 with a message.
    EXPECT_EQ(errorCodeOf([&] { resource->loadFromString("<plexaml", folder.path()); }), kXmlFatalError);
    EXPECT_THAT(callback.messages, IsEmpty());

    folder.write("default_plexaml.xml", "<plexaml");
    EXPECT_EQ(errorCodeOf([&] { open(); }), 1180);
    EXPECT_THAT(callback.texts(1180), ElementsAre("Invalid PlexaML"));
}

TEST(ModelResourceFile, APipeOrADeviceInPlaceOfTheDefaultDocumentIsABadDefault) {
    // Reading a pipe that has no writer can block without end, so the watchdog must live for the
    // whole loop.
    const Watchdog watchdog;
    for (const NotAFile kind : kNotFiles) {
        ModelBuilder builder;
        placeNotAFile(builder.folder.path("default_plexaml.xml"), kind);
        EXPECT_EQ(errorCodeOf([&] { builder.open(); }), 1180) << describe(kind);
        // Given as the input itself, the same path yields kModelFileError and not 1180.
        EXPECT_EQ(errorCodeOf([&] {
                      createResource(nullptr, kTextModelResource)
                          ->loadFromFile(builder.folder.path("default_plexaml.xml"), {});
                  }),
                  kModelFileError);
    }
}

TEST_F(ModelResource, GroupsAreChosenByLanguage) {
    for (const auto& [language, code] : {std::pair(kFrench, "fr"), {kEnglish, "en"}}) {
        terms("ABBREVIATION", {code}, language);
        terms("FORCED_TYPE_TERM", {code}, language);
        terms("SYNONYM_TERMS", {"lead", code}, language);
        group(group(service, "TLA", "", {}, language), "MACRO", "", {{"m", {code}}});
    }
    const auto english = open();
    EXPECT_THAT(listOf(*english, &R::getAbbreviations), ElementsAre("en"));
    EXPECT_THAT(listOf(*english, &R::getSynonymTerms), ElementsAre("fr\tlead", "en\tlead"));
    EXPECT_THAT(macrosOf(*english), ElementsAre("m=en -1"));
    // The language is looked at when the terms are asked for, so changing it after the load picks
    // the French group.
    english->setLanguage(kFrench);
    EXPECT_THAT(forcedTermsOf(*english), ElementsAre("fr=-1"));

    parameter("DocumentSettings", "Language", {"all"});
    parameter("DocumentSettings", "MainLanguage", {"en"});
    const auto all = open();
    // Under all languages the rules differ: abbreviations are gathered from both groups, forced
    // terms follow the main language, and text links take the first group, which is French because
    // the loop adds it first.
    EXPECT_THAT(listOf(*all, &R::getAbbreviations), ElementsAre("fr", "en"));
    EXPECT_THAT(forcedTermsOf(*all), ElementsAre("en=-1"));
    EXPECT_THAT(macrosOf(*all), ElementsAre("m=fr -1"));
}

TEST_F(ModelResource, ElementsThatAreNoTermsArePassedOver) {
    for (const char* role : {"PoS", "SYNONYM_TERMS", "FUZZY_EXCLUDE_TERMS", "POSITIVE_TERMS"}) {
        terms(role, {});
        terms(role, {"a"});
        ObjectList& headless = terms(role, {"b", "c"}).elements;
        headless.insert(headless.begin(), boost::make_shared<Concept_>());
        ObjectList& mixed = terms(role, {"d", "e", "f"}).elements;
        mixed.insert(mixed.begin() + 1, boost::make_shared<Concept_>());
    }
    const auto resource = open();
    // For added terms, synonyms and fuzzy pairs a group that starts with a non-term is dropped, so
    // b and c are missing; further inside, such an element is stepped over. Synonyms put the lead
    // d behind each other term, while a fuzzy group yields its first two terms alone. The plain
    // list below takes the terms of each group.
    EXPECT_THAT(listOf(*resource, &R::getLanguageUserAddedTerms),
                ElementsAre("a\t\t0", "d\t\t0", "e\t\t0", "f\t\t0"));
    EXPECT_THAT(listOf(*resource, &R::getSynonymTerms), ElementsAre("e\td", "f\td"));
    EXPECT_THAT(listOf(*resource, &R::getFuzzyExcludeTerms), ElementsAre("d\te"));
    EXPECT_THAT(listOf(*resource, &R::getUserAddedTerms), ElementsAre("a", "b", "c", "d", "e", "f"));
}

TEST_F(ModelResource, KeysOfStructuredTextAddTypes) {
    parameter("DocumentSettings", "DocumentType", {"1"});
    // Person and P match the existing type, by name and by code. K is a new one-letter code and
    // gets id 21, one above the highest, and a name made from both; its second use adds nothing.
    // Subject is longer than a letter, so it becomes a name without a code, with id 22.
    parameter("documentProcessor", "textFields", {"AU: Person", "A2: P", "KW: K", "K2: K", "SU: Subject"});
    EXPECT_THAT(typesOf(*open()), IsEmpty()) << "without a type container";

    type(types(), 20, "P", "Person");
    types();
    type(types("NONLING", true), 7, "T", "Date");
    EXPECT_THAT(typesOf(*open()), ElementsAre("20 P Person terms", "7 T Date user nonling terms",
                                              "21 K K_21 user", "22  Subject user"));
}

TEST_F(ModelResource, AnchorsSortTermsIntoKeywordsAndAddedTerms) {
    TypeContainer_& container = types();
    type(container, 1, "A", "Plain");
    type(container, 2, "B", "Anchored", 3, TypeAnchor::S);
    for (const int id : {1, 2}) {
        // "inherits" takes number and anchor from its type: 0 and 4 in type 1, which makes it an
        // added term, 3 and 1 in type 2, which makes it a keyword. "both" brings its own 1 and
        // ENT_E, listed as 6, and that anchor puts it into both lists.
        lexGroup_& list = terms("TYPE_TERM", {"inherits"}, kEnglish, id);
        term(list, "both", 1, TypeAnchor::ENT_E);
    }
    const auto resource = open();
    EXPECT_THAT(keywordsOf(*resource, 1), ElementsAre("both 1 6"));
    EXPECT_THAT(addedTermsOf(*resource, 1), ElementsAre("inherits 0 4", "both 1 6"));
    EXPECT_THAT(keywordsOf(*resource, 2), ElementsAre("inherits 3 1", "both 1 6"));
    EXPECT_THAT(addedTermsOf(*resource, 2), ElementsAre("both 1 6"));
}

TEST_F(ModelResource, EntityDefinitionsComeFromTheFirstGroupThatFits) {
    type(types("NONLING"), 7, "T", "Date").setPoses("n");
    type(types("NONLING"), 8, "X", "Later");
    defGroup_& entities = group(service, "NONLINGUISTIC_ENTITIES", "", {}, kGerman);
    // The explicit length 3 keeps the zero byte and the x in the string; the macro is read up to
    // that byte, giving "0". "empty" has no value and is left out, and "second" is ignored.
    group(entities, "MACRO", "", {{"empty", {}}, {"d", {std::string("0\0x", 3), "second"}}});
    group(entities, "MACRO", "", {{"later", {"x"}}});
    group(entities, "REGEX", "Date", {{"regexp", {"any"}}}, kAllLanguages);
    group(entities, "REGEX", "Date", {{"regexp", {"later"}}}, kAllLanguages);
    group(service, "NONLING_NORM", "", {{"Date", {"french"}}}, kFrench);
    group(service, "NONLING_NORM", "", {{"Date", {"b", "a"}}});
    group(service, "NTTDATA", "", {{"words", {"w"}}});

    const auto resource = open();
    EXPECT_THAT(entitiesOf(*resource), ElementsAre("7 T Date n"));
    EXPECT_THAT(regexpMacrosOf(*resource), ElementsAre("d=0"));
    EXPECT_THAT(regexpsOf(*resource, kEnglish, "Date"), IsEmpty());
    EXPECT_THAT(regexpsOf(*resource, kAllLanguages, "Date"), ElementsAre("regexp=any"));
    // Asking for French does not select the French group; the values come from the other one, in
    // the order given.
    EXPECT_THAT(normalizationsOf(*resource, kFrench, "Date"), ElementsAre("b", "a"));
    const auto value = [](const IVyrmResourceNttData* data) { return data->getValue(); };
    EXPECT_THAT(listed(resource->createNttDataIterator("words"), value), ElementsAre("w"));
    EXPECT_THAT(listed(resource->createNttDataIterator("other"), value), IsEmpty());
}

TEST_F(ModelResource, TextLinkDefinitionsSkipWhatIsIncomplete) {
    defGroup_& links = group(service, "TLA");
    group(links, "VARIABLE");
    // The first parameter of the group makes the variable, so "ignored" is passed over; the group
    // before has none and is skipped.
    group(links, "VARIABLE", "", {{"v", {"a", "b"}}, {"ignored", {"c"}}}).typeIds = {4, 5};
    group(links, "MACRO", "", {{"one", {"x"}}, {"none", {}}}).typeIds = {4};
    // A macro keeps a type id when it has exactly one, as "one" does with 4; with two it gets -1.
    group(links, "MACRO", "", {{"two", {"y"}}}).typeIds = {4, 5};
    defGroup_& sets = group(links, "PATTERN_SETS");
    defGroup_& first = group(sets, "PATTERN_SET", "first");
    // The later "output" replaces "old", and its values are trimmed, so " a\t" becomes "a".
    group(first, "PATTERN", "p",
          {{"value", {"x"}}, {"order", {"1"}}, {"output", {"old"}}, {"output", {" a\t", "b"}}});
    // Without a value there is no pattern, whereas q lacks the order and is still listed.
    group(first, "PATTERN", "valueless", {{"order", {"2"}}});
    group(first, "PATTERN", "q", {{"value", {"y"}}});
    group(sets, "PATTERN_SET", "second");
    group(group(links, "PATTERN_SETS"), "PATTERN_SET", "unread");

    const auto resource = open();
    EXPECT_THAT(variablesOf(*resource), ElementsAre("v [a,b] [4,5]"));
    EXPECT_THAT(macrosOf(*resource), ElementsAre("one=x 4", "two=y -1"));
    EXPECT_THAT(setsOf(*resource), ElementsAre("first: 1 p=x [a,b] [];  q=y [] []", "second: "));
    // Naming a set leaves that one alone, even though it holds no patterns.
    parameter("IndexationSettings", "ApplyTLASetName", {"second"});
    EXPECT_THAT(setsOf(*open()), ElementsAre("second: "));
}

}  // namespace
}  // namespace OVEX::test
