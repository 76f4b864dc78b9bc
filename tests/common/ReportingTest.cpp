/*
 * Checks how errors and progress reach the caller, and the two helpers that threads share. A
 * RecordingCallback stands in for the caller's callback, and the tests read back the texts or
 * percentages it received under a message code: 1902 for extraction, 1906 for indexing.
 * ParseProgress turns sizes or item counts into percentages and asks the callback about
 * cancellation, while FirstError and BriefLock are tested without a callback.
 */
#include <chrono>
#include <future>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "common/messages/Messages.h"
#include "common/messages/ParseProgress.h"
#include "common/threads/BriefLock.h"
#include "common/threads/FirstError.h"
#include "support/ErrorCode.h"
#include "support/RecordingCallback.h"

namespace OVEX {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

TEST(Exception, ComposesItsMessageInUtf8WithTheMemoryReport) {
    // The detail is given in the default encoding, where 0xE9 is é, and comes out as UTF-8. The
    // patterns refuse a memory figure of zero.
    EXPECT_THAT(CException(1183, "caf\xE9", "a.cpp", 7).getFullMessage(),
                MatchesRegex("a.cpp:7 - 1183 - café - Memory : [1-9][0-9]*kb - Memory peak : [1-9][0-9]*kb"));
}

TEST(Exception, TakesItsTextFromTheTableAndItsLineFromTheThrower) {
    // The last two codes have no text of their own, so the message starts with the detail.
    const std::pair<int, const char*> cases[] = {
        {0, "Execution cancelled by user: x - "},
        {1, "A 'new' call did fail: x - "},
        {1003, "Internal error: x - "},
        {1100, "No tag found in the text: x - "},
        {1335, "Create  LeadTerm  SQL error : : x - "},
        {1215, ": x - "},
        {1050, ": x - "},
    };
    for (const auto& [code, text] : cases) {
        EXPECT_THAT(engineError(code, "here", ": x").getMessage(), StartsWith(text));
    }
    // Both halves must stay on one line, because __LINE__ is compared with the line of the call.
    EXPECT_EQ(engineError(1101, "here").getLineNumber(), __LINE__);
}

TEST(Reporting, NamesThePhaseInTheCallersLanguage) {
    const std::pair<eLang, const char*> cases[] = {
        {kFrench, "Indexation"}, {kJapanese, "インデクセーション"}, {kEnglishFrench, "INDEXING"}};
    for (const auto& [language, label] : cases) {
        test::RecordingCallback callback(language);
        reportProgress(&callback, kPhaseIndexing, 5);
        EXPECT_THAT(callback.texts(1906), ElementsAre(label));
    }
}

TEST(Reporting, SendsVerboseMessagesOnlyWhenWanted) {
    test::RecordingCallback callback;
    reportMessage(&callback, 1179, StatusMessage::kVerbose, "unheard");
    callback.setVerbose(true);
    reportMessage(&callback, 1179, StatusMessage::kVerbose, "\x92\x8A\x8F\x6F", "shift_jis");
    // Only the second message arrives, converted from the encoding named in the call to UTF-8.
    EXPECT_THAT(callback.texts(1179), ElementsAre("抽出"));
}

// Engine A's callback waits until engine B has reported: B must not wait for A's callback to return.
TEST(Reporting, ACallbackThatWaitsDoesNotHoldBackAnother) {
    struct Callback : test::RecordingCallback {
        void reportStatus(const StatusMessage&) override {
            entered.set_value();
            // The limit of ten seconds turns a blocked engine B into a failed test instead of one
            // that hangs.
            if (awaited) heard = awaited->wait_for(std::chrono::seconds(10)) == std::future_status::ready;
        }
        // A promise can be set only once, so each of these callbacks may receive a single report.
        std::promise<void> entered;
        std::shared_future<void>* awaited = nullptr;
        bool heard = false;
    };
    Callback waiting, other;
    std::shared_future<void> otherReported = other.entered.get_future().share();
    waiting.awaited = &otherReported;

    std::thread engineA([&] { reportMessage(&waiting, 1, StatusMessage::kInformation, "a"); });
    // B may report only when A is already inside its callback. Otherwise B could finish first and
    // the test would prove nothing.
    waiting.entered.get_future().wait();
    reportMessage(&other, 1, StatusMessage::kInformation, "b");
    // heard is written by the other thread, so it may be read only after the join.
    engineA.join();
    EXPECT_TRUE(waiting.heard);
}

TEST(ParseProgress, BySizeReportsOnlyGrowthAndStopsAt100) {
    test::RecordingCallback callback;
    ParseProgress progress(&callback, kPhaseExtraction);
    progress.setTotals(1000, 2);
    progress.begin();
    // Each amount is the position within the current item, not an addition. Of 1000, 5 is below
    // one percent, 10 gives 1, 12 is still 1, and 7 goes back and is not reported.
    for (const int amount : {5, 10, 12, 7}) progress.advance(amount);
    // The finished item moves the base to 500, so 499 more is 99 percent, and 2000 more is held at
    // 100. end() reports 100 once again.
    progress.finishItem(500);
    progress.advance(499);
    progress.advance(2000);
    progress.end();
    EXPECT_THAT(callback.percents(1902), ElementsAre(0, 1, 50, 99, 100, 100));
}

TEST(ParseProgress, ByCountReportsAtEveryStep) {
    test::RecordingCallback callback;
    ParseProgress progress(&callback, kPhaseIndexing);
    // With no total size the items are counted: ten of 25 make 40 percent and twenty make 80. The
    // ten items beyond the total add nothing after 100.
    progress.setTotals(0, 25);
    progress.begin();
    for (int item = 0; item < 35; ++item) {
        progress.announceItem();
        progress.finishItem(3);
    }
    EXPECT_THAT(callback.percents(1906), ElementsAre(0, 40, 80, 100));
}

TEST(ParseProgress, AsksAboutCancellationAfterTwoSeconds) {
    test::RecordingCallback callback;
    callback.cancel = true;
    ParseProgress progress(&callback, kPhaseExtraction);
    progress.begin();
    // The callback already wants to cancel, but it is not asked this soon after begin().
    EXPECT_EQ(test::errorCodeOf([&] { progress.advance(1); }), std::nullopt);
    // Just over two seconds, so the next advance asks and throws.
    std::this_thread::sleep_for(std::chrono::milliseconds(2050));
    EXPECT_EQ(test::errorCodeOf([&] { progress.advance(1); }), kCancelledCode);
}

TEST(FirstError, KeepsTheFirstAndSkipsTheRest) {
    FirstError error;
    error.guard([] { throw engineError(1101, "here"); });
    // FAIL would mark the test as failed if it ran, so guard must skip its work once an error is
    // held.
    error.guard([] { FAIL(); });
    EXPECT_EQ(test::errorCodeOf([&] { error.rethrow(); }), 1101);
}

TEST(BriefLock, LetsOneThreadInAtATimeWhetherTheOthersSpinOrSleep) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    BriefLock lock;
    // These are plain variables on purpose: only the lock keeps them right. A second thread inside
    // would find inside above zero and raise overlaps, and a lost increment would leave count
    // short of 160000.
    long count = 0;
    int inside = 0;
    int overlaps = 0;
    const auto work = [&](int thread) {
        for (int round = 0; round < kRounds; ++round) {
            const std::lock_guard guard(lock);
            overlaps += inside++;
            ++count;
            // Now and then a section outlasts the spinning, and the others go to sleep.
            if (round % 4000 == thread) std::this_thread::sleep_for(std::chrono::microseconds(200));
            --inside;
        }
    };
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) threads.emplace_back(work, thread);
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(count, long{kThreads} * kRounds);
    EXPECT_EQ(overlaps, 0);
}

}  // namespace
}  // namespace OVEX
