/*
 * Compiles pattern sets from small resources and checks which relations a sentence yields. Each
 * test writes its patterns, macros and variables into the ini text and compiles it, and then
 * relations() prepares a sentence, matches it and renders every output of every hit. The
 * dictionary is asked at rendering, so terms added after the compilation still count. Other tests
 * cover failed compilations, checks that must change nothing, and the documented example.
 */
#include "TextLinkTest.h"
#include "platform/FileSystem.h"
#include "support/ErrorCode.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using TlaPatternSetTest = TextLinkTest;

TEST_F(TlaPatternSetTest, TypedWordsAreMatchedByTheirTypeOrVariable) {
    addVariable("firm", "tag", "O");
    // $1 and #1 are the term and the type of part 1. $SEP and "of" are counted as parts 2 and 4,
    // so the job title is 3 and the firm is 5.
    addPattern("$Person $SEP $Job Title of $firm", {"$1\t#1\t$3\t#3\t$5\t#5"});
    ASSERT_EQ(compile(), 0);
    EXPECT_THAT(relations("in Rome/L thing/U Smith/P , CEO/J of Acme/O"),
                ElementsAre("smith|Person|ceo|Job Title|acme|Organization"));
    EXPECT_EQ(prepared.getFormatchingText(), "in $Location thing $Person $SEP $Job_Title of $firm");
    EXPECT_THAT(prepared.getFormatchingText(MatchingText::Display), HasSubstr("$Job Title[CEO]"));
    EXPECT_THAT(resources.callback.texts(0), IsEmpty());
}

TEST_F(TlaPatternSetTest, VariableWordsMergeWhateverTheirCase) {
    addVariable("city", "list", "New York|new jersey|New|--|l'Aquila");
    // "new york" is in both lists and goes to $city; only "old" is left for $later. The longest
    // entry wins, so "New Jersey" is not cut down to "New".
    addVariable("later", "list", "new york|old");
    addPattern("$city");
    ASSERT_EQ(compile(), 0);
    EXPECT_THAT(relations("NEW york or New Jersey and new old l ' aquila"),
                ElementsAre("new york|Unknown", "new jersey|Unknown", "new|Unknown", "l'aquila|Unknown"));
    EXPECT_EQ(prepared.getFormatchingText(), "$city or $city and $city $later $city");
}

TEST_F(TlaPatternSetTest, SetsMatchInNameOrderAndResumeAfterAHit) {
    addSet("set b");
    addPattern("a a");
    addSet("set a");
    addPattern("z");
    addSet("set empty");
    addSet("set b");
    // The set named before goes on here, and the pattern keeps its number 3 from the whole file.
    addPattern("y");
    ASSERT_EQ(compile(), 0);
    // Blanks count as positions, so the words stand at 0, 2, 4, 6, 8 and 10. "a a" takes 0 to 2
    // and the search goes on behind it, where the third "a" has no partner. The "z" within "x-z"
    // is no hit.
    match("a a a y x-z z");
    std::vector<std::string> found;
    for (const PtnMatch& hit : hits) {
        const Pattern& pattern = hit.getPattern();
        found.push_back(pattern.getSetName() + '/' + std::to_string(pattern.getOrder()) + ' ' +
                        std::to_string(hit.first) + '-' + std::to_string(hit.last));
    }
    EXPECT_THAT(found, ElementsAre("set a/2 10-10", "set b/1 0-2", "set b/3 6-6"));
}

TEST_F(TlaPatternSetTest, ASentenceWithoutHitsIsToldWithoutPreparingIt) {
    addPattern("$Person $SEP $Job Title");
    addPattern("$Location and");
    ASSERT_EQ(compile(), 0);
    const std::pair<const char*, bool> cases[] = {
        {"Smith/P , CEO/J", true}, {"Smith/P ; CEO/J", false}, {"Smith/P , ceo", false},
        {"in Rome/L and", true},   {"in Rome and", false},
    };
    for (const auto& [text, hit] : cases) {
        Sentence analysed;
        fill(analysed, text);
        std::string matchingText;
        EXPECT_EQ(patterns.mayMatch(analysed, matchingText, 0), hit) << text;
        match(text);
        EXPECT_EQ(hits.empty(), !hit) << text;
    }
}

TEST_F(TlaPatternSetTest, PartsKeepTheirNumbers) {
    addMacro("long one", "x y z");
    // Optional parts keep their number when they are absent: "the" is 1, "cat" 2, "big" 3, "@*" 4
    // and "sat" 5. An output whose only term is absent renders as nothing, and part 7, which does
    // not exist, gives "unknown".
    addPattern("the? cat big? @* sat", {"$1\tT", "$2 $3\tT", "$4\tT", "$5\tT", "$7\t#7"});
    addPattern("$long one", {"$1\tT"});
    ASSERT_EQ(compile(), 0);
    EXPECT_THAT(relations("cat , of ( mine ) sat"),
                ElementsAre("", "cat|T", ", of mine|T", "sat|T", "unknown|Unknown"));
    EXPECT_THAT(relations("x y z"), ElementsAre("x|T"));
}

TEST_F(TlaPatternSetTest, TheDictionaryHasTheLastWordOnTermsAndTypes) {
    // "is apple" is in the dictionary, so its own type replaces the P of the output. "not $3"
    // makes a text that is no known term and keeps its "q".
    addPattern("(@ @) is $Product", {"$1\tP", "not $3\tq", "$3\t#3"});
    addPattern("is");
    ASSERT_EQ(compile(), 0);
    addTerm("is apple", "new york city", kLocationTypeId);
    const std::string sentence = "is apple is Phones/D/phone";
    EXPECT_THAT(relations(sentence), ElementsAre("new york city|Location", "not phone|q", "phone|Product"));
    EXPECT_THAT(relations(sentence, TermForm::Surface, TypeForm::Id),
                ElementsAre(testing::StartsWith("is apple|"), "not phones|q", "phones|10002"));
    EXPECT_THAT(relations("is is is x/D"), testing::Contains("is is|Person"));
}

TEST_F(TlaPatternSetTest, RenderingsAreFilledUpToSixPairs) {
    addPattern("a", {"$1\tT", "$1\tT\t$1", "Null"});
    ASSERT_EQ(compile(), 0);
    match("a");
    std::vector<std::size_t> columns;
    for (const PtnOutputTemplate& output : hits.at(0).getPattern().getOutputList()) {
        std::string text;
        columns.push_back(
            splitFields(hits[0].renderOutput(output, text, TermForm::Lead, TypeForm::Id), '\t').size());
    }
    // Filling is added in whole pairs: three fields hold one full pair and get five more, 3 + 10 =
    // 13. "Null" becomes one empty field before six pairs, 1 + 12 = 13.
    EXPECT_THAT(columns, ElementsAre(12, 13, 13));
}

TEST_F(TlaPatternSetTest, AnUndefinedNameIsOneWarning) {
    addVariable("words", "list", "a");
    addPattern("$nothing $words $SEP $Person");
    addPattern("$nothing");
    EXPECT_EQ(compile(), 0);
    EXPECT_THAT(resources.callback.texts(0), ElementsAre("TLA macro/variable \"nothing\" is not defined"));
}

TEST_F(TlaPatternSetTest, AFailedCompilationIsNeverMatched) {
    addSet("set a");
    addPattern("fine");
    addSet("set b");
    addPattern("abcdefghij)");
    // A check reports the error through the callback and still returns 0. The position is counted
    // from zero, so the stray bracket after ten letters is at 10.
    EXPECT_EQ(compile(/*check=*/true), 0);
    EXPECT_THAT(resources.callback.texts(0), ElementsAre(HasSubstr("Error at char 10")));
    EXPECT_EQ(compile(), TlaPatternSet::kCompileFailed);
    // Even the set that compiled without an error yields no hits after the failure of the other.
    EXPECT_THAT(relations("fine"), IsEmpty());
}

TEST_F(TlaPatternSetTest, AMacroCycleFailsTheCompilation) {
    addMacro("loop", "a $loop");
    addPattern("$loop");
    EXPECT_EQ(compile(), TlaPatternSet::kCompileFailed);
}

TEST_F(TlaPatternSetTest, ASetHoldsAtMost1024Patterns) {
    for (int i = 0; i < 1025; ++i) addPattern("a");
    EXPECT_EQ(compile(), TlaPatternSet::kTooManyPatterns);
}

TEST_F(TlaPatternSetTest, PatternsThatDoNotCompileFailEveryInitializationOfTheDictionary) {
    addSet("set 1");
    // One pattern more than a set may hold.
    for (int count = 1; count <= 1025; ++count) addPattern("word" + std::to_string(count));
    resources.preferences.setApplyTla(true);
    prepare();
    // The second attempt shows that a failure is not taken for a finished initialization.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(errorCodeOf([&] { dico->initialize(); }), 1116);
}

TEST_F(TlaPatternSetTest, ACheckLeavesNothingBehind) {
    addPattern("a");
    addPattern("b");
    compile(/*check=*/true);
    EXPECT_THAT(relations("b"), IsEmpty());
    ASSERT_EQ(compile(), 0);
    // A check after a real compilation must leave the compiled patterns in use.
    compile(/*check=*/true);
    EXPECT_THAT(relations("b a"), ElementsAre("b|Unknown", "a|Unknown"));
}

TEST_F(TlaPatternSetTest, TheExampleOfTheDocumentationRuns) {
    const std::string page = platform::readFile(OVEX_SOURCE_DIR "/docs/text-links.md").value();
    // Skips the seven characters of the opening fence, so that the ini text runs from there to the
    // closing one.
    const std::size_t start = page.find("```ini\n") + 7;
    ini = page.substr(start, page.find("```", start) - start);
    ASSERT_EQ(compile(), 0);
    for (const char* sentence :
         {"Smith/P , who works for Acme/O", "the camera/D is not very good", "the camera/D is top notch"}) {
        std::vector<std::string> found = relations(sentence);
        // Stops before found[0] is read if the sentence gave no relation.
        ASSERT_EQ(found.size(), 1u) << sentence;
        replaceAll(found[0], "|", " | ");
        EXPECT_THAT(page, HasSubstr("| `" + prepared.getFormatchingText() + "` | " + found[0] + " |"));
    }
}

}  // namespace
}  // namespace OVEX::test
