/*
 * Checks what a concept works out about itself: its words, the keys under which variants meet, the
 * lead it follows and its counts. The keys depend on state shared through the project, since the
 * terms in the dictionary feed the word sets and these the stem map, so terms are added and stems
 * built before such keys are compared. Asking the fixture for the same term again gives the same
 * concept, which lets a test set it up in one line and read it in another.
 */
#include "ExtractionTest.h"
#include "Extractor/vyrmExtractComponent/store/concepts/ConceptKeys.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX::test {
namespace {

struct VyrmConceptTest : ExtractionTest {
    // These ids have to agree with the types that the constructor's resource files declare, since
    // the tests pass them as bare numbers.
    static constexpr int kMeasureTypeId = 1000;
    static constexpr int kUrlTypeId = 1001;
    static constexpr int kDateTypeId = 5000;

    // Writes the resource files here so that they are in place before a test body first uses the
    // dictionary.
    VyrmConceptTest() {
        resources.file("TermTypingConf.txt", "W\tWeights-Measures\tw\tany\t0\t0\nR\turl\tr\tany\t0\t0\n")
            .file("NonLingEntitiesConf.txt", "Date\t0\td\ts\n")
            .file("RegExp.ini", "[macros]\n[Date]\nregexp1=[0-9/]+\n");
    }

    // The order matters: the words are collected from the terms in the dictionary, and the stem
    // map is built after that. Terms added later play no part in the stems until this runs again.
    void addAndStem(const Texts& forms) {
        for (const std::string& form : forms) term(form);
        project().getLanguageWordSets().collectConceptWords(dico(), kEnglish);
        project().getLanguageWordSets().buildStemMap(dico(), kEnglish);
    }

    static Texts wordsOf(const VyrmConcept& term, bool splitApostrophes, bool keepBlanks, bool splitHyphens) {
        std::vector<VyrmWord> words;
        term.createWordsList(words, splitApostrophes, keepBlanks, splitHyphens);
        Texts forms;
        for (const VyrmWord& word : words) forms.push_back(word.getForm());
        return forms;
    }
};

TEST_F(VyrmConceptTest, CutsItsSurfaceIntoWords) {
    VyrmConcept& phrase = term("o'neil a-b/c");
    // Splitting at hyphens cuts at the slash as well; without it "a-b/c" stays one word.
    EXPECT_EQ(wordsOf(phrase, false, false, true), (Texts{"o'neil", "a", "-", "b", "/", "c"}));
    EXPECT_EQ(wordsOf(phrase, true, true, false), (Texts{"o", "'", "neil", " ", "a-b/c"}));
    EXPECT_EQ(phrase.getNbTokens(), 4U);
    // A date stays in one piece even though splitting is asked for.
    EXPECT_EQ(wordsOf(term("12/05-2010", kDateTypeId), false, false, true), Texts{"12/05-2010"});
    EXPECT_FALSE(term("AZ 12").isAlpha());
    EXPECT_TRUE(term("ab").isAlpha());
}

TEST_F(VyrmConceptTest, VariantsShareAKey) {
    addAndStem({"crude oil", "oils of crude", "the crude", "big red car", "red big car", "z a2", "a2 z"});
    // "oils of crude" loses "of", takes the stem "oil" and puts "crude" first, so it meets "crude
    // oil". Three words keep their order, and so does "z a2", so those variants stay apart.
    const std::pair<const char*, const char*> keys[] = {
        {"crude oil", "crudeoil"},    {"oils of crude", "crudeoil"}, {"the crude", "thecrude"},
        {"big red car", "bigredcar"}, {"red big car", "redbigcar"},  {"z a2", "za2"},
    };
    for (const auto& [form, key] : keys) EXPECT_EQ(term(form).getKey(false), key);

    std::string normalized;
    // Unlike the key, the normalized form keeps the order of the text. "of" is gone from it and
    // from the word count, which leaves 3 + 1 + 5 = 9 characters.
    EXPECT_STREQ(term("oils of crude").getNormalizedForm(normalized), "oil crude");
    EXPECT_EQ(term("oils of crude").getNormalizedLength(), 9);
    EXPECT_EQ(term("oils of crude").getNbWords(), 2U);
}

TEST_F(VyrmConceptTest, FuzzyKeysJoinMisspellingsUnlessExcluded) {
    addAndStem({"modelling", "modeling", "desert", "dessert", "desert island", "dessert island"});
    FuzzyKeyBuilder& fuzzyKeys = project().getFuzzyKeyBuilder();
    EXPECT_EQ(term("desert").getKey(true), term("dessert").getKey(true));

    DicoExclusionTerms terms(dico(), project().getLanguageWordSets(), kEnglish);
    // One entry is a pair of words joined by a tab. It keeps them apart inside longer terms too,
    // and must take effect on a concept whose fuzzy key was already asked for above.
    fuzzyKeys.loadExclusions(terms, {"desert\tdessert"});
    EXPECT_EQ(term("modelling").getKey(true), term("modeling").getKey(true));
    EXPECT_NE(term("desert").getKey(true), term("dessert").getKey(true));
    EXPECT_NE(term("desert island").getKey(true), term("dessert island").getKey(true));
}

TEST_F(VyrmConceptTest, AStickedKeyGluesTheWords) {
    std::string key;
    EXPECT_FALSE(term("e-mails").computeStickedKey(key, false, false, true));
    EXPECT_EQ(key, "email");
    // The key is overwritten on each call, so one string serves throughout. A URL keeps its
    // hyphen, whereas "e-mails" loses it together with the plural.
    term("my-site", kUrlTypeId).computeStickedKey(key, false, false, false);
    EXPECT_EQ(key, "my-site");

    addAndStem({"the cost of living"});
    // The result tells that some word has an empty key, so a shorter glued key can be asked for.
    // That one drops "of" but keeps the leading "the".
    EXPECT_TRUE(term("the cost of living").computeStickedKey(key, false, false, false));
    EXPECT_EQ(key, "thecostofliving");
    term("the cost of living").computeStickedKey(key, false, true, false);
    EXPECT_EQ(key, "thecostliving");
}

/// The keys in the order handed, a short one that is the whole one as the whole one.
struct KeysHanded final : GroupingKeySink {
    void take(Kind kind, std::string& key, bool sameAsWhole) override {
        // The kinds must arrive in the order of their values, so that each key can later be looked
        // up by its kind as an index.
        EXPECT_EQ(static_cast<std::size_t>(kind), handed.size());
        EXPECT_TRUE(!sameAsWhole || key.empty());
        // The last key handed is the whole one, because a short key comes right after it. A first
        // key flagged as the same would have nothing to refer to.
        handed.push_back(sameAsWhole ? handed.back() : key);
    }
    std::vector<std::string> handed;
};

// Grouping keys each word once for all of a concept's keys; they must be those that the concept gives one by
// one.
TEST_F(VyrmConceptTest, GroupingKeysTogetherAreTheConceptsOwn) {
    addAndStem({"the cost of living", "e-mails", "oils of crude", "a. b"});
    // The list includes terms made of nothing but a linking word and hyphens, and types whose
    // signs are kept.
    const std::pair<const char*, int> terms[] = {
        {"the cost of living", kUnknownTypeId},
        {"e-mails", kUnknownTypeId},
        {"oils of crude", kUnknownTypeId},
        {"a. b", kUnknownTypeId},
        {"my-site", kUrlTypeId},
        {"12/05-2010", kDateTypeId},
        {"of", kUnknownTypeId},
        {"- of -", kUnknownTypeId},
    };
    for (const auto& [form, type] : terms) {
        for (const bool fuzzy : {false, true}) {
            VyrmConcept& phrase = term(form, type);
            KeysHanded keys;
            computeGroupingKeys(project(), phrase, fuzzy, keys);
            ASSERT_EQ(keys.handed.size(), std::size_t{GroupingKeySink::kKinds}) << form;
            EXPECT_EQ(keys.handed[GroupingKeySink::kPlain], phrase.getKey(false)) << form;
            EXPECT_EQ(keys.handed[GroupingKeySink::kFuzzy], fuzzy ? phrase.getKey(true) : "") << form;
            // The first flag asks for the short key, the second for the typed one.
            const std::pair<GroupingKeySink::Kind, std::pair<bool, bool>> expected[] = {
                {GroupingKeySink::kGluedTyped, {false, true}},
                {GroupingKeySink::kGluedTypedShort, {true, true}},
                {GroupingKeySink::kGlued, {false, false}},
                {GroupingKeySink::kGluedShort, {true, false}},
            };
            std::string whole;
            const bool hasEmptyKey = phrase.computeStickedKey(whole, fuzzy, false, true);
            for (const auto& [kind, flags] : expected) {
                std::string sticked;
                // Without an empty word there is nothing to leave out, so the short key is
                // expected to equal the whole one.
                phrase.computeStickedKey(sticked, fuzzy, hasEmptyKey && flags.first, flags.second);
                EXPECT_EQ(keys.handed[kind], sticked)
                    << form << " fuzzy " << fuzzy << " short " << flags.first;
            }
        }
    }
}

TEST_F(VyrmConceptTest, TypesDecideWhoMayLead) {
    // Ignoring types lets a person follow an organization, but does not let an untyped term follow
    // a measure. A lead without a type, or with the same one, is accepted.
    const struct {
        int type;
        int leadType;
        bool ignoreTypes;
        bool follows;
    } cases[] = {
        {kPersonTypeId, kOrganizationTypeId, false, false}, {kPersonTypeId, kOrganizationTypeId, true, true},
        {kPersonTypeId, kUnknownTypeId, false, true},       {kUnknownTypeId, kMeasureTypeId, true, false},
        {kMeasureTypeId, kMeasureTypeId, false, true},
    };
    for (const auto& [type, leadType, ignoreTypes, follows] : cases) {
        VyrmConcept follower(dico(), 1, "a", type);
        VyrmConcept lead(dico(), 2, "b", leadType);
        follower.setLeadTerm(&lead, false, ignoreTypes);
        EXPECT_EQ(follower.getTermLeader() == &lead, follows) << type << " " << leadType;
    }
}

TEST_F(VyrmConceptTest, FollowsTheEndOfTheChain) {
    VyrmConcept& a = term("a");
    VyrmConcept& b = term("b");
    VyrmConcept& c = term("c", kPersonTypeId);
    b.setLeadTerm(&c, false, false);
    // The chain has to end at a concept that leads itself. Until c is made its own lead, b has
    // none to report.
    EXPECT_EQ(b.getLeadTerm(), nullptr);
    EXPECT_EQ(b.getLeadTermId(), 0);

    c.setLeadTerm(&c, false, false);
    a.setLeadTerm(&b, false, false);
    EXPECT_EQ(a.getTermLeader(), &c);
    EXPECT_STREQ(a.getLeadTerm(), "c");
    // The type also comes from the end of the chain.
    EXPECT_EQ(a.getTypeId(), kPersonTypeId);

    a.setIsFullySubstitued();
    // On a fully substituted concept, clearing the lead has no effect unless the second argument
    // forces it.
    a.setLeadTerm(nullptr, false, false);
    EXPECT_EQ(a.getTermLeader(), &c);
    a.setLeadTerm(nullptr, true, false);
    EXPECT_EQ(a.getTermLeader(), nullptr);
}

TEST_F(VyrmConceptTest, CountsDocumentsAndItsGroup) {
    VyrmConcept& lead = term("lead");
    for (const unsigned document : {7, 7, 8, 7}) lead.incrementDocCounter(document);
    // A document is compared only with the one counted just before: the second 7 is skipped, but
    // the 7 after 8 counts again, which gives 3. Mentions must therefore arrive grouped by
    // document.
    EXPECT_EQ(lead.getDocumentCounter(), 3);
    EXPECT_EQ(lead.getDocumentGroupedCounter(), 3U);

    lead.setXtrCounter(5);
    term("follower").setXtrCounter(2);
    lead.addAttachedTerm(&term("follower"));
    // The lead's own 5 plus the follower's 2; once the grouping is cleared, only its own 5 remain.
    EXPECT_EQ(lead.getIdxGroupedCounter(), 7);
    EXPECT_EQ(formsOf(lead.getAttachedTerms()), Texts{"follower"});
    dico().clearGrouping();
    EXPECT_EQ(lead.getIdxGroupedCounter(), 5);
}

}  // namespace
}  // namespace OVEX::test
