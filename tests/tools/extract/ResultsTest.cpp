// The results folder, which holds the whole set of one run whatever happens to the others.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <initializer_list>
#include <utility>

#include <gmock/gmock.h>

#include "tools/extract/ExtractRun.h"

namespace OVEX::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Starts extract on `input` with the hook that holds, fails or signals a rename, set by `settings`, and
/// standard error on `shown`, or silenced. The program keeps the descriptors `inherited` too.
pid_t startHooked(std::vector<std::string> settings, const std::string& input, const std::string& results,
                  int shown = -1, std::initializer_list<int> inherited = {}) {
    settings.insert(settings.end(), {"LD_PRELOAD=" HOLD_RENAME_LIBRARY, "OMP_NUM_THREADS=2",
                                     "ASAN_OPTIONS=verify_asan_link_order=0"});
    const pid_t id = ::fork();
    if (id != 0) return id;
    ::dup2(shown >= 0 ? shown : ::open("/dev/null", O_WRONLY), STDERR_FILENO);
    for (const int kept : inherited) ::fcntl(kept, F_SETFD, 0);
    // As a user's shell starts it, whatever the test runner ignores.
    std::signal(SIGPIPE, SIG_DFL);
    for (const std::string& setting : settings) ::putenv(::strdup(setting.c_str()));
    ::execl(EXTRACT_PROGRAM, EXTRACT_PROGRAM, kEnglishResources, input.c_str(), results.c_str(), nullptr);
    ::_exit(127);
}

int statusOf(pid_t id) {
    int status = 0;
    ::waitpid(id, &status, 0);
    return status;
}

/// A run of extract that stops once its tables are written, as it takes the engine's text-link file into
/// its set, until it is let go or signalled. The hook reaches the test's pipes by their descriptors, whose
/// other ends the test alone holds: a run that ends without being held, or that a signal ended, never
/// leaves the test waiting.
class HeldRun {
public:
    HeldRun(const std::string& input, const std::string& results) {
        int ready[2];
        int go[2];
        EXPECT_EQ(::pipe2(ready, O_CLOEXEC), 0);
        EXPECT_EQ(::pipe2(go, O_CLOEXEC), 0);
        id_ = startHooked(
            {"HOLD_RENAME_AT=ptnmatcher.txt.new-*", "HOLD_RENAME_READY=/dev/fd/" + std::to_string(ready[1]),
             "HOLD_RENAME_GO=/dev/fd/" + std::to_string(go[0])},
            input, results, -1, {ready[1], go[0]});
        ::close(ready[1]);
        ::close(go[0]);
        go_ = go[1];
        char byte = 0;
        EXPECT_EQ(::read(ready[0], &byte, 1), 1) << "extract ended before it took the engine's file";
        ::close(ready[0]);
    }
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;
    ~HeldRun() {
        if (go_ >= 0) ::close(go_);
    }

    /// The status of the run once it is let go.
    int release() {
        ::close(std::exchange(go_, -1));
        return statusOf(id_);
    }
    int stop(int signal) {
        ::kill(id_, signal);
        return statusOf(id_);
    }

private:
    pid_t id_ = -1;
    int go_ = -1;
};

class ExtractResults : public Extract {
protected:
    void SetUp() override {
        folder.write("first/a.txt",
                     "The balloon rose. The owner of the shop came late. The waiter was rude.");
        folder.write("second/b.txt", "The zeppelin landed. The shop owner was sorry. The room was dirty.");
        ASSERT_EQ(run(kEnglishResources, folder.path("first"), 1, folder.path("alone-first")), 0);
        ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, folder.path("alone-second")), 0);
        first = resultsIn(folder.path("alone-first"));
        second = resultsIn(folder.path("alone-second"));
        ASSERT_EQ(first.size(), 3U);
        // Each file tells the runs apart, so that a mix of the two sets shows.
        for (const auto& [name, content] : first) ASSERT_NE(content, second[name]) << name;
    }

    ResultSet first;
    ResultSet second;
};

// Each run writes under names of its own and puts its three files in place together.
TEST_F(ExtractResults, TwoRunsIntoOneFolderLeaveTheWholeSetOfOne) {
    const std::string out = folder.path("out");
    HeldRun held(folder.path("first"), out);
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    ResultSet during = resultsIn(out);
    std::erase_if(during, [](const auto& entry) { return entry.first.find(".new-") != std::string::npos; });
    EXPECT_EQ(during, second);

    const int status = held.release();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(resultsIn(out), first);
}

TEST_F(ExtractResults, AStoppedRunLeavesTheEarlierSetAndNothingOfItsOwn) {
    const std::string out = folder.path("out");
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        HeldRun held(folder.path("first"), out);
        EXPECT_GT(resultsIn(out).size(), 3U);
        const int status = held.stop(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(resultsIn(out), second) << signal;
    }
}

// A signal that comes while the set is put in place, after the new concepts.tsv and before the new
// relations.tsv, is handled after the last rename: the folder holds this run's set whole, not a mix.
TEST_F(ExtractResults, ASignalWhileTheSetIsPutInPlaceWaitsForTheWholeSet) {
    const std::string out = folder.path("out");
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
        const std::vector<std::string> raise = {"HOLD_RENAME_AT=relations.tsv",
                                                "HOLD_RENAME_RAISE=" + std::to_string(signal)};
        const int status = statusOf(startHooked(raise, folder.path("first"), out));
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(resultsIn(out), first) << signal;
    }
}

// As with `extract … 2>&1 | head` once head has its lines: the first line shown ends the run.
TEST_F(ExtractResults, ARunWhoseReaderHasGoneLeavesNothingOfItsOwn) {
    const std::string out = folder.path("out");
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    const pid_t id = startHooked({}, folder.path("first"), out, ends[1]);
    ::close(ends[1]);
    const int status = statusOf(id);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE);
    EXPECT_EQ(resultsIn(out), second);
}

// A rename that fails as on a full disk, where the engine's file is taken into the set or where the set is
// put in place, says why.
TEST_F(ExtractResults, AFailedRunLeavesTheEarlierSetAndNothingOfItsOwn) {
    const std::string out = folder.path("out");
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    const std::pair<const char*, std::string> cases[] = {
        {"ptnmatcher.txt.new-*", "extract: cannot write " + out + "/ptnmatcher.txt: No space left on device"},
        {"concepts.tsv", "extract: cannot write " + out + ": No space left on device"},
    };
    for (const auto& [failed, message] : cases) {
        const int status =
            platform::ChildProcess(
                {.program = "/bin/sh",
                 .arguments = {"-c", R"("$0" "$@" 2>"$SHOWN")", EXTRACT_PROGRAM, kEnglishResources,
                               folder.path("first"), out},
                 .environment = {"LD_PRELOAD=" HOLD_RENAME_LIBRARY, std::string("HOLD_RENAME_AT=") + failed,
                                 "HOLD_RENAME_FAIL=1", "ASAN_OPTIONS=verify_asan_link_order=0",
                                 "SHOWN=" + folder.path("shown")}})
                .wait();
        EXPECT_EQ(status, 1) << failed;
        EXPECT_THAT(shown(), HasSubstr(message));
        EXPECT_EQ(resultsIn(out), second) << failed;
    }
}

TEST_F(Extract, FindsAnOutdirThatTakesNoFilesBeforeTheAnalysis) {
    const std::string file = folder.write("file", "");
    const std::pair<std::string, std::string> cases[] = {
        {file, "extract: OUTDIR " + file + " is not a folder"},
        {file + "/out", "extract: cannot write " + file + "/out: Not a directory"},
        // A folder that is there and takes no file, whoever runs the test.
        {"/proc", "extract: cannot write /proc: "},
    };
    for (const auto& [results, message] : cases) {
        EXPECT_EQ(runKeepingOutput({kEnglishResources, kReviews, results}), 1) << results;
        EXPECT_THAT(shown(), HasSubstr(message));
        EXPECT_THAT(shown(), Not(HasSubstr("PREPROCESSING")));  // no phase had begun
    }
}

}  // namespace
}  // namespace OVEX::test
