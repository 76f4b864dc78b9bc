/*
 * Checks compiled patterns end to end: a text of sub-expressions and rules is compiled, run on a
 * sentence, and what it found, scored or refused is compared. Each line of such a text is a
 * sub-expression or a quoted rule that combines sub-expressions by their numbers. Many tests go
 * through CompiledText and read its find string: the rule's number, a colon and the matched pieces
 * parted by slashes, or nothing when no rule holds. The later tests turn to threads, progress,
 * exceptions and the limit on search steps.
 */
#include <algorithm>
#include <thread>

#include <gmock/gmock.h>
#include <omp.h>

#include "CompiledText.h"
#include "ksift/Program.h"
#include "support/RecordingCallback.h"
#include "support/Repeated.h"

namespace KSIFT::test {
namespace {

struct MatchCase {
    const char* patterns;
    const char* text;
    const char* found;
};

void expectMatches(std::initializer_list<MatchCase> cases) {
    for (const MatchCase& c : cases) {
        CompiledText compiled(c.patterns);
        // The assertion leaves this helper at the first text that does not compile, so the cases
        // after it are not run.
        ASSERT_GT(compiled.status, 0) << c.patterns;
        EXPECT_EQ(compiled.find(c.text), c.found) << c.patterns << " on " << c.text;
    }
}

using OVEX::test::repeated;

// x{0} still takes an x that is there, as x? would. @ takes even a word that no pattern names, but
// a match has to begin on a word that the patterns name, so "@ @*" finds nothing.
TEST(Ksift, Operators) {
    expectMatches({
        {"a b", "x a b c", "1:a b"},
        {"a b|c d", "a d c d", "1:c d"},
        {"a b*", "a b b b c", "1:a b b b"},
        {"(a b", "a b", "1:a b"},
        {"x{2,4}", "x", ""},
        {"x{2,4}", "x x x x x", "1:x x x x"},
        {"a x{0} b", "a x b", "1:a x b"},
        {"a x{0} b", "a b", "1:a b"},
        {"a @ b", "a unknown b", "1:a unknown b"},
        {"b !a", "b a b c", "1:b c"},
        {"!a b", "a b", ""},
        {"a \tb", "a b", "1:a b"},
        {"a", "", ""},
        {"@ @*", "no pattern word starts a match", ""},
    });
}

// A word goes to one place and is never given back. In "a c" the word a goes to (a b), which then
// waits for b, so (a c) is not tried. A leaf that names the word also beats @. In "a* a" the star
// takes every a and leaves none for the last.
TEST(Ksift, TheFirstAlternativeDecides) {
    expectMatches({
        {"(a b)|(a c)", "a b", "1:a b"},
        {"(a b)|(a c)", "a c", ""},
        {"(a b)|(@ c)", "a c", ""},
        {"(a b)|(@ c)", "b c", "1:b c"},
        {"a|a b", "a b", "1:a"},
        {"a* a", "a a a", ""},
    });
}

// The hyphen of e-mail matches a comma as well, but e alone is not enough. Once new is also a word
// of the pattern, new-york no longer matches as a whole, whatever the order of the alternatives,
// and the search goes on to york.
TEST(Ksift, WordsEndAtSeparators) {
    expectMatches({
        {"e-mail", "(E,mail)", "1:E,mail"},
        {"a b", "a, (b)", "1:a, (b"},
        {"cat", "cats concat", ""},
        {"-foo", "a -foo", ""},
        {"new-york|york|(new x)", "new-york", "1:york"},
        {"(new x)|new-york|york", "new-york", "1:york"},
        {"e-mail", "e", ""},
    });
}

// Without rules, the first sub-expression alone is looked for. Otherwise the earliest match in the
// text wins, then the lower rule, even if a later one is longer; of two equal rules the later is
// reported. Up to three words may lie between two items. Single quotes keep the items in order,
// double quotes do not. '1'-'2' makes two rules, and a number without a sub-expression never
// matches.
TEST(Ksift, Rules) {
    expectMatches({
        {"a\r\n\r\nb\n", "b a", "1:a"},
        {"a\nb\n'1'\n'2'", "b x a", "2:b"},
        {"a\na b\n'1'\n'2'", "a b", "1:a"},
        {"a\nb\n'1 2'", "a x x x b", "1:a/b"},
        {"a\nb\n'1 2'", "a x x x x b", ""},
        {"a\nb\n'1 2'", "b a", ""},
        {"a\nb\nc\n\"1 2 3\"", "c x a b", "1:c/a/b"},
        {"a\nb\n\"1 2\"", "a a", ""},
        {"a\nb\nc\n'1 2 3'\n\"2 1\"\n'1'", "a b", "2:a/b"},
        {"a\nb\n'2'\n'1'-'2'", "b", "3:b"},
        {"a\n'7'\n'99999999999'", "a", ""},
    });
}

TEST(Ksift, ReportsValueAndScore) {
    CompiledText compiled("a[5] (b c)[20]?\nd[100]\n'1 2'[-3]\n'1'[7]-'2'");
    EXPECT_EQ(compiled.status, 3);
    EXPECT_EQ(compiled.run("a b c d"), 1);
    EXPECT_EQ(compiled.result.value, -3);
    // 5 for a, 20 for the optional group and 100 for d. In "a b" the group stays incomplete, so
    // only the 5 counts.
    EXPECT_EQ(compiled.result.score, 125);
    EXPECT_EQ(compiled.result.itemCount, 2);
    EXPECT_EQ(compiled.run("a b"), 2);
    EXPECT_EQ(compiled.result.value, 7);
    EXPECT_EQ(compiled.result.score, 5);
    EXPECT_EQ(compiled.run("b"), 0);
    EXPECT_EQ(compiled.result.order, KsiftResult::kNoRule);
}

// One digit for each matched word, counting the top-level elements from 1. An element that matched
// nothing keeps its number, so "b c" gives 23 for "a? b c", and a whole alternative is a single
// element.
TEST(Ksift, EachWordNamesTheElementThatTookIt) {
    const MatchCase cases[] = {
        {"a (b c) d", "a b c d", "1223"},  {"a? b c", "b c", "23"}, {"a @* b", "a x y b", "1223"},
        {"a b{1,3} c", "a b b c", "1223"}, {"a|b|c", "c", "1"},
    };
    for (const MatchCase& c : cases) {
        CompiledText compiled(c.patterns);
        ASSERT_EQ(compiled.run(c.text), 1) << c.patterns;
        EXPECT_EQ(compiled.elements(), c.found) << c.patterns;
    }
}

// Positions count from 0 within the faulty line: in "a  b" the second blank is at 2. The last two
// cases nest 100,000 deep and are refused at 500, so nesting is bounded long before the line ends.
TEST(Ksift, SyntaxErrorsGiveTheirPositionAndNameTheLine) {
    const std::pair<std::string, int> cases[] = {
        {"a  b", 2},
        {"a ", 1},
        {" a", 0},
        {"( a)", 1},
        {"(a )", 3},
        {"a |b", 2},
        {"a| b", 2},
        {"a ()", 3},
        {"a)", 1},
        {"a *", 2},
        {"a@", 1},
        {"a(b)", 1},
        {"a [12]", 5},
        {"a[1", 0},
        {"a]", 0},
        {"a{3,2}", 0},
        {"a{1", 0},
        {"a !", 2},
        {"\t", 0},
        {"'1'[2", 3},
        {"\"1025\"", 0},
        {"\"0\"", 0},
        {"a{1001}", 0},
        {"a{99999999999}", 0},
        {"a{1000}{1000}{1000}", 0},
        {repeated("a? ", 5000) + "a", 0},
        {repeated("(", 100'000) + "a", 500},
        {repeated("!", 100'000) + "a", 500},
    };
    for (const auto& [line, position] : cases) {
        testing::internal::CaptureStderr();
        CompiledText compiled("fine\n" + line);
        // The captured text is fetched in each round, as gtest allows only one capture of standard
        // error at a time.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "KSIFT: INVALID EXPRESSION - " + line + "\n");
        // Position 0 gives status 0, which an empty text gives too, so the status alone does not
        // tell a failure.
        EXPECT_EQ(compiled.status, -position) << line.substr(0, 30);
        EXPECT_EQ(compiled.handle.errorLine, 2);
        EXPECT_EQ(compiled.handle.program, nullptr);
    }
}

TEST(Ksift, TheLowestFaultyLineIsReported) {
    // The first faulty line takes longest to fail.
    const CompiledText compiled(repeated("a\n", 4) + repeated("a{1000} ", 20) + "*\n" + repeated("a)\n", 50));
    EXPECT_EQ(compiled.handle.errorLine, 5);
    // The star stands behind 20 pieces of 8 characters each, hence 160. The 50 short lines after
    // it are faulty too and may fail sooner on another thread, which must not change the answer.
    EXPECT_EQ(compiled.status, -160);
}

TEST(Ksift, CountsSubExpressions) {
    EXPECT_EQ(CompiledText("").status, 0);
    EXPECT_EQ(CompiledText("'1'\n").status, 0);
    EXPECT_EQ(CompiledText(repeated("a\n", 1025)).status, -10);
    // The counts go to standard error: standard output is the program's own.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // 1,024 sub-expressions are the most allowed, and b is the last of them. The count that is
    // printed, 2, is that of the rules.
    CompiledText full(repeated("a\n", 1023) + "b\n\"1024\"\n'1'");
    EXPECT_THAT(
        testing::internal::GetCapturedStderr(),
        testing::MatchesRegex("number of TLA patterns: 2\noverall time to compile TLA patterns: [0-9]+\n"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(full.find("b"), "1:b");
}

// OpenMP ends the process when it cannot start the threads that it is asked for.
TEST(Ksift, CompilesOnNoMoreThreadsThanProcessors) {
    const int usualThreads = omp_get_max_threads();
    omp_set_num_threads(100'000);
    testing::internal::CaptureStdout();
    CompiledText many(repeated("a\n", 63) + "b\n\"64\"\n'1'");
    testing::internal::GetCapturedStdout();
    // Put back so that the tests after this one do not ask for 100,000 threads.
    omp_set_num_threads(usualThreads);
    EXPECT_EQ(many.find("b"), "1:b");
}

TEST(Ksift, ProgressRisesFrom0To100) {
    OVEX::test::RecordingCallback one;
    CompiledText("a", kKsiftFoldCase, &one);
    EXPECT_THAT(one.percents(1912), testing::ElementsAre(0, 100));

    OVEX::test::RecordingCallback many;
    CompiledText(repeated("a{500}\n", 200), kKsiftFoldCase, &many);
    const std::vector<int> percents = many.percents(1912);
    // Finding no neighbours where the first is greater or equal means that the percentages rise
    // strictly, without repeats.
    EXPECT_EQ(std::adjacent_find(percents.begin(), percents.end(), std::greater_equal<>()), percents.end());
    EXPECT_EQ(percents.back(), 100);
}

TEST(Ksift, AnExceptionOfTheCallbackReachesTheCaller) {
    struct Throwing : OVEX::test::RecordingCallback {
        void reportStatus(const OVEX::StatusMessage& message) override {
            if (message.percent > 0) throw std::runtime_error("stop");
        }
    } callback;
    KsiftHandle handle{};
    // 200 costly lines make sure that progress is reported above 0 percent while the compilation
    // is still under way.
    EXPECT_THROW(ksiftcomp(&handle, repeated("a{500}\n", 200).c_str(), &callback), std::runtime_error);
    EXPECT_EQ(handle.program, nullptr);
}

TEST(Ksift, CopiesMatchOnTheirOwnThreads) {
    CompiledText compiled("caf\xE9\nb\n'2'\n'1 2'[4]", kKsiftFoldAccentsAndCase);
    const auto work = [&] {
        KsiftHandle copy{};
        // The copy reports the number of rules, 2. Rule 2 wins in the text because it starts at
        // CAFE, before the b that rule 1 needs.
        EXPECT_EQ(ksiftdup(&compiled.handle, &copy), 2);
        const std::string_view text = "x CAFE y b";
        KsiftResult result;
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(ksiftexec(&copy, text.begin(), text.end(), &result), 2);
        ksiftdupfree(&copy);
    };
    // The threads are joined when this array is destroyed, which happens before compiled goes, so
    // the copies never outlive their source.
    const std::jthread threads[] = {std::jthread(work), std::jthread(work), std::jthread(work)};
}

TEST(Ksift, HostileTextsTakeNoLongerThanTheirLength) {
    const std::string text = repeated("a ", 200'000);
    // If each a started a run to the end in search of b, 200,000 words would take some 20 billion
    // steps.
    EXPECT_EQ(CompiledText("a @* b").run(text), 0);

    CompiledText late("a a* c\na b\n'1'\n'2'");
    EXPECT_EQ(late.find(text + "b"), "2:a b");

    EXPECT_EQ(CompiledText("a\n'" + repeated("1 ", 200'000) + "'").run(text), 1);

    std::string set = "\"";
    // The set asks for 40 times a and one b, in any order. Twenty words are too few to fill it and
    // are dismissed at once; 45 are enough to make the search give up.
    for (int number = 1; number <= 41; ++number) set += std::to_string(number) + ' ';
    CompiledText unordered(repeated("a\n", 40) + "b\n" + set + "\"");
    EXPECT_EQ(unordered.run(repeated("a ", 20)), 0);
    // Each word starts 10,000 partial chains.
    for (const int words : {45, 1000}) {
        EXPECT_EQ(unordered.run(repeated("a ", words)), kSearchTooLong);
        EXPECT_EQ(unordered.result.order, KsiftResult::kNoRule);
        // The same program still finds an exact fit after two searches that gave up.
        EXPECT_EQ(unordered.find("b " + repeated("a ", 40)), "1:b/" + repeated("a/", 39) + "a");
    }

    // Runs from different words are in different states wherever they meet, and none comes to anything.
    EXPECT_EQ(CompiledText("a " + repeated("@{1000} ", 8) + "b").run(repeated("a ", 40'000)), kSearchTooLong);
}

// A search that no word pair could satisfy is skipped only where it could not have given up: the bound of its
// steps must hold for a text of any length.
TEST(Ksift, TheBoundOfAFruitlessSearchGrowsWithTheText) {
    CompiledText looping("a @* b\nc @* d\n'1'\n'2'");
    ASSERT_GT(looping.status, 0);
    const Program& program = *looping.handle.program;
    // Three billion words do not fit in 32 bits, nor do their six billion bytes, at one letter and
    // one blank for each word. The bound must not wrap around there.
    for (const std::size_t words : {std::size_t{1}, std::size_t{1000}, std::size_t{3'000'000'000}}) {
        const auto bytes = static_cast<std::int64_t>(2 * words);
        EXPECT_GE(program.fruitlessSearchSteps(words), static_cast<std::int64_t>(words)) << words << " words";
        if (words > 1000) {
            EXPECT_GT(program.fruitlessSearchSteps(words), kMaxSearchSteps + kSearchStepsPerByte * bytes);
        }
    }
}

TEST(Ksift, ASentenceNeverRunsOutOfSteps) {
    // The most that the text-link patterns ask: every pattern runs from every word to the end.
    std::string text = repeated("a @* z\n", kMaxSubExpressions);
    for (int rule = 1; rule <= kMaxSubExpressions; ++rule) text += "'" + std::to_string(rule) + "'\n";
    CompiledText compiled(text);
    // The result has to be 0, not kSearchTooLong, although 1,024 patterns started at each of 201
    // words and run to the end come to 1,024 * 20,301, about 20.8 million steps.
    EXPECT_EQ(compiled.run(repeated("a ", 200) + "a"), 0);
    EXPECT_EQ(compiled.find(repeated("a ", 200) + "z"), "1:" + repeated("a ", 200) + "z");
}

}  // namespace
}  // namespace KSIFT::test
