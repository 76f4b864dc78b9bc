// A native directory and a text model that say the same thing answer the same.
#include <gmock/gmock.h>

#include "ResourceListings.h"
#include "common/encoding/Encodings.h"
#include "common/strings/Strings.h"
#include "support/ModelBuilder.h"
#include "support/NativeResourceBuilder.h"

namespace OVEX::test {
namespace {

using R = IVyrmResource;
using testing::ElementsAre;

// Holds one builder for each kind of resource. A test gives both the same content and then asks
// both the same question. Each question opens the resources anew, so whatever was set earlier in a
// test stays in force for its later checks.
class BothResources : public testing::Test {
protected:
    /// The model goes through its XML, as it does when a host hands it over.
    template <class Ask, class Expected>
    void expectBoth(Ask ask, const Expected& expected) {
        std::string xml;
        model.model.writeToString(xml);
        const auto fromModel = createResource(&model.callback, kTextModelResource);
        fromModel->loadFromString(xml, model.folder.path());
        EXPECT_THAT(std::invoke(ask, *fromModel), expected) << "text model";
        EXPECT_THAT(std::invoke(ask, *native.open()), expected) << "native directory";
    }

    template <auto Setter, class Getter, class Value>
    void expectOption(const char* set, const char* name, Getter getter, const Value& value) {
        SCOPED_TRACE(name);
        (native.preferences.*Setter)(value);
        // The stream writes a bool as 1 or 0, so false reaches the model as "0". A test value
        // equal to the option's default would pass even if neither side read it.
        model.parameter(set, name, {(std::ostringstream() << value).str()});
        expectBoth(getter, testing::Eq(value));
    }

    // Writes the native side alone, one entry to a line: {"mtag.txt", "more"} becomes
    // "mtag.txt\nmore". The caller must have put the matching entries in the model before, because
    // the comparison runs at once; it also depends on the order.
    void expectList(ListGetter getter, const char* file, const Lines& lines) {
        SCOPED_TRACE(file);
        native.file(file, join(lines, "\n"));
        expectBoth([getter](const R& resource) { return listOf(resource, getter); }, lines);
    }

    NativeResourceBuilder native;
    ModelBuilder model;
};

TEST_F(BothResources, DocumentAndExtractionOptions) {
    const char* set = "DocumentSettings";
    expectOption<&Prefer::setMinCharPerExtract>(set, "MinCharPerExtract", &R::getMinCharPerExtract, 11);
    expectOption<&Prefer::setMaxCharPerExtract>(set, "MaxCharPerExtract", &R::getMaxCharPerExtract, 120);
    expectOption<&Prefer::setTextualUnity>(set, "TextualUnity", &R::getTextualUnity, 0);
    expectOption<&Prefer::setDocumentType>(set, "DocumentType", &R::getDocumentType, 2);
    expectOption<&Prefer::setCheckValidExtension>(set, "CheckForValidFileExtensions",
                                                  &R::isCheckValidExtension, false);
    expectOption<&Prefer::setGermanFiltering>(set, "GermanFiltering", &R::isGermanFiltering, true);
    // Language and encoding do not fit expectOption, where one value must serve both sides and the
    // answer: the model takes "nl" where the preferences take kDutch, and the text "utf-8" is
    // answered as kEncodingUtf8. Dutch then stays set for the options below.
    native.preferences.setLanguage(kDutch);
    native.preferences.setTextEncoding("utf-8");
    model.parameter(set, "Language", {"nl"});
    model.parameter(set, "TextEncoding", {"utf-8"});
    expectBoth(&R::getLanguage, kDutch);
    expectBoth(&R::getTextEncoding, kEncodingUtf8);

    set = "ExtractionSettings";
    expectOption<&Prefer::setMaxWordLength>(set, "MaxWordLength", &R::getMaxWordLength, 13);
    expectOption<&Prefer::setXtrFreqThreshold>(set, "FrequencyThresHold", &R::getXtrFreqThreshold, 14);
    expectOption<&Prefer::setUpperCase>(set, "UpperCase", &R::isUpperCase, false);
    expectOption<&Prefer::setExtractDigit>(set, "ExtractDigitAsAdjectives", &R::isExtractDigit, true);
    expectOption<&Prefer::setExtractMailUrl>(set, "ExtractEmailURLs", &R::isExtractMailUrl, true);
    expectOption<&Prefer::setExtractNonLing>(set, "ExtractNonLingEntities", &R::isExtractNonLing, false);
    expectOption<&Prefer::setExtractUniterms>(set, "ExtractUniterms", &R::isExtractUniterms, false);
    expectOption<&Prefer::setExtractionPatterns>(set, "ExtractPatterns", &R::getExtractionPatterns, 1);
    expectOption<&Prefer::setNormalization>(set, "Normalization", &R::isNormalization, 0);
    expectOption<&Prefer::setCharCodesStop>(set, "EnableCharacterCodesAsStopWords", &R::isCharCodesStop,
                                            true);
    expectOption<&Prefer::setListCharCodesStop>(set, "ListOfCharacterCodesAsStopWords",
                                                &R::getListCharCodesStop, "a0,ad");
}

TEST_F(BothResources, GroupingIndexAndTranslationOptions) {
    const char* set = "GroupingSettings";
    expectOption<&Prefer::setFuzzyGrouping>(set, "FuzzyGrouping", &R::isFuzzyGrouping, true);
    expectOption<&Prefer::setFuzzyGroupingMinChar>(set, "FuzzyGroupingMinChar", &R::getFuzzyGroupingMinChar,
                                                   15);
    expectOption<&Prefer::setNbPlainPermutedWords>(set, "NumberOfPlainPermutedWords",
                                                   &R::getNbPlainPermutedWords, 16);

    set = "IndexationSettings";
    expectOption<&Prefer::setApplyTla>(set, "ApplyTLA", &R::isApplyTla, true);
    expectOption<&Prefer::setTlaOutputMode>(set, "TLAOutputMode", &R::getTlaOutputMode, "xml");
    expectOption<&Prefer::setTlaOutputFile>(set, "TLAOutputFile", &R::getTlaOutputFile, "links.xml");

    set = "TranslationSettings";
    expectOption<&Prefer::setLanguageWeaverHostname>(set, "LanguageWeaverHostName",
                                                     &R::getLanguageWeaverHostname, "far");
    expectOption<&Prefer::setLanguageWeaverPort>(set, "LanguageWeaverPort", &R::getLanguageWeaverPort, 17);
    expectOption<&Prefer::setTranslationAccuracy>(set, "TranslationAccuracy", &R::getTranslationAccuracy, 6);
    expectOption<&Prefer::setReUseTranslation>(set, "ReUseTranslation", &R::isReUseTranslation, true);
    expectOption<&Prefer::setSuspendInvalidChar>(set, "SuspendInvalidCharactersFilter",
                                                 &R::isSuspendInvalidChar, true);
    expectOption<&Prefer::setLinkType>(set, "LinkType", &R::getLinkType, 0);
}

// A rooted name, a name with a drive and a name that climbs out are replaced by ptnmatcher.txt,
// with one message of code 0. Both slashes count as separators: a\..\..\x enters a, goes back and
// then climbs one level above the start. The last name only descends, so it is kept and nothing is
// reported.
TEST(BothResourceKinds, TextLinkOutputMustStayInTheWorkDirectory) {
    for (const std::string name :
         {"/etc/passwd", "\\x", "C:\\x", "../../x", "a\\..\\..\\x", "out/links.txt"}) {
        // New builders for each name keep messages of an earlier name out of the count. Declared
        // ahead of opened, they also outlive the resources that are paired with their callbacks.
        NativeResourceBuilder native;
        native.preferences.setTlaOutputFile(name);
        ModelBuilder model;
        model.parameter("IndexationSettings", "TLAOutputFile", {name});
        const bool safe = name == "out/links.txt";
        const std::pair<std::unique_ptr<IVyrmResource>, const RecordingCallback*> opened[] = {
            {native.open(), &native.callback}, {model.open(), &model.callback}};
        for (const auto& [resource, callback] : opened) {
            EXPECT_EQ(resource->getTlaOutputFile(), safe ? name : "ptnmatcher.txt") << name;
            EXPECT_EQ(callback->texts(0).size(), safe ? 0U : 1U) << name;
        }
    }
}

TEST_F(BothResources, Lists) {
    using Case = std::tuple<ListGetter, const char*, const char*>;
    // The first entry of each list is the file's own name, so a getter that answers with another
    // list fails and shows which one it read. The first element spells out Case because the braced
    // ones after it take their type from it.
    for (const auto& [getter, file, parameter] :
         {Case{&R::getTags, "mtag.txt", "tags"},
          {&R::getKeys, "mvoxa.txt", "textFields"},
          {&R::getExcludedDirectories, "exclurep.lst", "excludedDirectories"},
          {&R::getFileExtensions, "extensio.lst", "fileExtensions"},
          {&R::getDocIdTags, "docId.txt", "docIdTag"}}) {
        model.parameter("documentProcessor", parameter, {file, "more"});
        expectList(getter, file, {file, "more"});
    }
    for (const auto& [getter, file, role] :
         {Case{&R::getUserAddedTerms, "dico.add", "POSITIVE_TERMS"},
          {&R::getExcludedExtractTerms, "dico.sup", "EXCLUDED_EXTRACT_TERM"},
          {&R::getForcedExtractTerms, "dico.pos", "FORCED_EXTRACT_TERM"},
          {&R::getSubstitutionKeywords, "subs.kw", "SUBSTITUTION_KEYWORD"},
          {&R::getAbbreviations, "english_abbv.txt", "ABBREVIATION"},
          {&R::getNormalizationTerms, "normal_usr.txt", "NORMALIZATION_TERM"}}) {
        model.terms(role, {file, "more"});
        expectList(getter, file, {file, "more"});
    }
    // The model's number 2 for the term is answered as 1, the figure that the native line carries.
    model.term(model.terms("PoS", {}), "blog", 2).setPoses("n");
    expectList(&R::getLanguageUserAddedTerms, "english.add", {"blog\tn\t1"});
    model.group(model.service, "DYNAMIC_POS_PATTERNS", "", {{"patterns", {"an", "nn"}}});
    expectList(&R::getDynamicPosPatterns, "english.ptr", {"an", "nn"});
    // The two words of one group are answered as a single line, with a tab between them.
    model.terms("FUZZY_EXCLUDE_TERMS", {"desert", "dessert"});
    expectList(&R::getFuzzyExcludeTerms, "fuzzyexclude.add", {"desert\tdessert"});
    // The first term of a synonym group is the lead and is answered last, hence "auto" before
    // "car". On the native side synonymConf.txt names cars.add, the file that expectList then
    // writes.
    model.terms("SYNONYM_TERMS", {"car", "auto"});
    native.file("synonymConf.txt", "cars.add");
    expectList(&R::getSynonymTerms, "cars.add", {"auto\tcar"});
}

TEST_F(BothResources, TypesAndEntities) {
    // The native side answers its first configured type with id 1000 and its first entity with
    // 5000, so the model is given these ids outright; with others the listings could not be equal.
    native.file("TermTypingConf.txt", "F\tFood\tfood\tend\t1\t1")
        .file("food.kw", "pie")
        .file("globalcat.txt", "jam,F");
    native.file("NonLingEntitiesConf.txt", "Date\t0\tT\tn").file("nonlingnorm.ini", "[english/Date]\nYMD");
    native.file("RegExp.ini", "[macros]\nd=[0-9]\n[english/Date]\nregexp=$(d)+");

    model.type(model.types("", true), 1000, "F", "Food", 1, TypeAnchor::E);
    model.type(model.types("NONLING"), 5000, "T", "Date").setPoses("n");
    // The term is given no number or anchor of its own and takes those of type 1000, which are 1
    // and TypeAnchor::E; hence "pie 1 2" below.
    model.terms("TYPE_TERM", {"pie"}, kEnglish, 1000);
    model.terms("FORCED_TYPE_TERM", {"jam"}, kEnglish, 1000);
    defGroup_& entities = model.group(model.service, "NONLINGUISTIC_ENTITIES");
    model.group(entities, "MACRO", "", {{"d", {"[0-9]"}}});
    model.group(entities, "REGEX", "Date", {{"regexp", {"$(d)+"}}});
    model.group(model.service, "NONLING_NORM", "", {{"Date", {"YMD"}}});

    // Contains lets either side list further types, while the ElementsAre checks below demand the
    // whole list.
    expectBoth(typesOf, testing::Contains("1000 F Food user terms"));
    expectBoth([](const R& r) { return r.getUniqTypeId("T"); }, 5000);
    expectBoth([](const R& r) { return keywordsOf(r, 1000); }, ElementsAre("pie 1 2"));
    expectBoth(forcedTermsOf, ElementsAre("jam=1000"));
    expectBoth(entitiesOf, ElementsAre("5000 T Date n"));
    expectBoth(regexpMacrosOf, ElementsAre("d=[0-9]"));
    // The macro reference comes back as written; the resource does not replace $(d) by [0-9].
    expectBoth([](const R& r) { return regexpsOf(r, kEnglish, "Date"); }, ElementsAre("regexp=$(d)+"));
    expectBoth([](const R& r) { return normalizationsOf(r, kEnglish, "Date"); }, ElementsAre("YMD"));
}

TEST_F(BothResources, TextLinks) {
    // The tag P in the second input stands for the type that the model names by kPersonTypeId,
    // 10003 in the listing. The section title "pattern 1" is what the model holds as the pattern's
    // order.
    native.file("ptnmatcher.ini",
                "[variable 1]\nname=who\n[variable 1/input]\ntype=list\nvalue=we\n[variable "
                "1/input]\ntype=tag\nvalue=P\n"
                "[macro 1]\nname=m\nvalue=a|b\n[set 1]\n[pattern 1]\nname=p\nvalue=$who "
                "$m\noutput=$1\noutputdic=d\n");

    defGroup_& links = model.group(model.service, "TLA");
    model.group(links, "VARIABLE", "", {{"who", {"we"}}}).typeIds = {kPersonTypeId};
    model.group(links, "MACRO", "", {{"m", {"a|b"}}});
    model.group(model.group(model.group(links, "PATTERN_SETS"), "PATTERN_SET", "set 1"), "PATTERN", "p",
                {{"order", {"pattern 1"}}, {"value", {"$who $m"}}, {"output", {"$1"}}, {"outputdic", {"d"}}});

    expectBoth(variablesOf, ElementsAre("who [we] [10003]"));
    // The -1 is the answer for a macro that was given no type.
    expectBoth(macrosOf, ElementsAre("m=a|b -1"));
    expectBoth(setsOf, ElementsAre("set 1: pattern 1 p=$who $m [$1] [d]"));
}

}  // namespace
}  // namespace OVEX::test
