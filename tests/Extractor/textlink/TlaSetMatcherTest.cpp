/*
 * Fills a set with patterns under text keys, then either compiles it and asks which pattern
 * matches a text first, or checks it and reads the reports. Searching follows compile, since a
 * failed compile leaves a set in which nothing matches. Patterns may use the macro table, so a
 * macro is added before the pattern that names it.
 */
#include <gmock/gmock.h>

#include "Extractor/textlink/patterns/MacroTable.h"
#include "Extractor/textlink/patterns/TlaSetMatcher.h"
#include "support/RecordingCallback.h"

namespace OVEX {
namespace {

using Status = TlaSetMatcher::Status;

struct TlaSetMatcherTest : testing::Test {
    void add(const std::string& key, const std::string& text) {
        set.addPattern(key, Pattern(1, macros, "set", key, text));
    }

    std::string winner(std::string_view text, int thread = 0) {
        KsiftResult result;
        const Pattern* pattern = set.findFirst(text, thread, result);
        return pattern ? pattern->getName() : "none";
    }

    MacroTable macros;
    TlaSetMatcher set;
};

TEST_F(TlaSetMatcherTest, KeysSortAsTextsAndKeepTheirFirstPattern) {
    add("1", "a");
    add("2", "b");
    // Compared as texts, "10" comes before "2", so of these two equal patterns the one under 10
    // wins.
    add("10", "b");
    // Key 1 is taken already, so this text is dropped and a search for c finds none.
    add("1", "c");
    ASSERT_EQ(set.compile(0, nullptr), Status::Compiled);
    EXPECT_EQ(winner("B"), "10");
    EXPECT_EQ(winner("c"), "none");
    for (const int thread : {1, 1000}) EXPECT_EQ(winner("a", thread), "1");
}

TEST_F(TlaSetMatcherTest, OddPatternsDoNotShiftTheOthers) {
    add("1", "");
    // A group and line breaks inside a pattern must not change which key a match is credited to.
    add("2", "(a|\r\n  b)\n  c\n");
    add("3", "\"quoted\"|q");
    add("4", "z");
    ASSERT_EQ(set.compile(1, nullptr), Status::Compiled);
    EXPECT_EQ(winner("b c"), "2");
    EXPECT_EQ(winner("q"), "3");
    EXPECT_EQ(winner("- z"), "4");
}

TEST_F(TlaSetMatcherTest, ASyntaxErrorShowsItsPatternAndNothingMatches) {
    add("1", "fine");
    // Ten letters stand before the stray parenthesis, so the error is at char 10, counted from
    // zero.
    add("2", "abcdefghij)");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const Status status = set.compile(2, nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "KSIFT: INVALID EXPRESSION - abcdefghij)\n"
              "Matching error in expression at char: 10\n"
              "Expression: abcdefghij)\n"
              "                      ^\n");
    EXPECT_EQ(status, Status::Failed);
    EXPECT_EQ(winner("fine"), "none");
}

TEST_F(TlaSetMatcherTest, ACheckReportsEachFaultyPattern) {
    macros.addMacro("m", "b)", -1);
    add("1", "fine");
    // The macro turns this into a b), where the parenthesis stands at char 3.
    add("2", "a $m");
    // compile accepts an empty pattern, as the test of odd patterns shows, but check reports it.
    add("3", "");
    test::RecordingCallback callback;
    set.check(&callback);
    EXPECT_THAT(callback.texts(0),
                testing::ElementsAre("TLA PATTERN:\nRule Order: 2\nValue: a $m\nEXPANSED VALUE:\na b)\n"
                                     "STATUS: ERROR\nError at char 3\nExpression: a b)\nWhere:      a b^\n",
                                     testing::HasSubstr("Rule Order: 3\n")));
}

}  // namespace
}  // namespace OVEX
