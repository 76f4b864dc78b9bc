// The results folder, which holds the whole set of one run whatever happens to the others.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <gmock/gmock.h>

#include "tools/extract/ExtractRun.h"

namespace OVEX::test {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A run of extract that stops where it would put its results in place, until it is let go or signalled.
class HeldRun {
public:
    HeldRun(const TempFolder& folder, const std::string& input, const std::string& results) {
        const std::string ready = folder.path("ready");
        const std::string go = folder.path("go");
        for (const std::string& pipe : {ready, go}) {
            std::filesystem::remove(pipe);
            EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        }
        go_ = go;
        id_ = ::fork();
        if (id_ == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            for (const std::string& setting :
                 std::vector<std::string>{"LD_PRELOAD=" HOLD_RENAME_LIBRARY, "HOLD_RENAME_AT=concepts.tsv",
                                          "HOLD_RENAME_READY=" + ready, "HOLD_RENAME_GO=" + go,
                                          "OMP_NUM_THREADS=2", "ASAN_OPTIONS=verify_asan_link_order=0"})
                ::putenv(::strdup(setting.c_str()));
            ::execl(EXTRACT_PROGRAM, EXTRACT_PROGRAM, kEnglishResources, input.c_str(), results.c_str(),
                    nullptr);
            ::_exit(127);
        }
        const int held = ::open(ready.c_str(), O_RDONLY);
        char byte = 0;
        EXPECT_EQ(::read(held, &byte, 1), 1) << "extract ended before it put its results in place";
        ::close(held);
    }

    /// The status of the run once it is let go.
    int release() {
        ::close(::open(go_.c_str(), O_WRONLY));
        return status();
    }
    int stop(int signal) {
        ::kill(id_, signal);
        return status();
    }

private:
    int status() const {
        int status = 0;
        ::waitpid(id_, &status, 0);
        return status;
    }

    pid_t id_ = -1;
    std::string go_;
};

class ExtractResults : public Extract {
protected:
    void SetUp() override {
        folder.write("first/a.txt", "The balloon rose. The owner of the shop came late.");
        folder.write("second/b.txt",
                     "The zeppelin landed. The shop owner was sorry. The owner of the shop left.");
        ASSERT_EQ(run(kEnglishResources, folder.path("first"), 1, folder.path("alone-first")), 0);
        ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, folder.path("alone-second")), 0);
        first = resultsIn(folder.path("alone-first"));
        second = resultsIn(folder.path("alone-second"));
        ASSERT_EQ(first.size(), 3U);
        ASSERT_NE(first, second);
    }

    ResultSet first;
    ResultSet second;
};

// Each run writes under names of its own and puts its three files in place together.
TEST_F(ExtractResults, TwoRunsIntoOneFolderLeaveTheWholeSetOfOne) {
    const std::string out = folder.path("out");
    HeldRun held(folder, folder.path("first"), out);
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
        HeldRun held(folder, folder.path("first"), out);
        EXPECT_GT(resultsIn(out).size(), 3U);
        const int status = held.stop(signal);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(resultsIn(out), second) << signal;
    }
}

TEST_F(ExtractResults, AFailedRunLeavesTheEarlierSetAndNothingOfItsOwn) {
    const std::string out = folder.path("out");
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    const int status = platform::ChildProcess(
                           {.program = "/bin/sh",
                            .arguments = {"-c", R"("$0" "$@" 2>"$SHOWN")", EXTRACT_PROGRAM, kEnglishResources,
                                          folder.path("first"), out},
                            .environment = {"LD_PRELOAD=" HOLD_RENAME_LIBRARY, "HOLD_RENAME_AT=concepts.tsv",
                                            "HOLD_RENAME_FAIL=1", "ASAN_OPTIONS=verify_asan_link_order=0",
                                            "SHOWN=" + folder.path("shown")}})
                           .wait();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(shown(), HasSubstr("extract: cannot write " + out + ": No space left on device"));
    EXPECT_EQ(resultsIn(out), second);
}

TEST_F(Extract, FindsAnOutdirThatTakesNoFilesBeforeTheAnalysis) {
    const std::string file = folder.write("file", "");
    const std::pair<std::string, std::string> cases[] = {
        {file, "extract: OUTDIR " + file + " is not a folder"},
        {file + "/out", "extract: cannot write " + file + "/out: Not a directory"},
    };
    for (const auto& [results, message] : cases) {
        EXPECT_EQ(runKeepingOutput({kEnglishResources, kReviews, results}), 1) << results;
        EXPECT_THAT(shown(), HasSubstr(message));
        EXPECT_THAT(shown(), Not(HasSubstr("%")));  // no phase had begun
    }
}

}  // namespace
}  // namespace OVEX::test
