/*
 * Runs the built program as a child process in a temporary folder and judges it from outside: by
 * how it ends, what it logs and which files it leaves. A test writes its input table, runs the
 * program on a command line, then reads back log or out.tsv. Ordinary runs go through run(); the
 * signal test holds the input open to catch the program midway, and the help test calls the shell
 * itself to see the exact exit status.
 */
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>

#include <gmock/gmock.h>

#include "support/HeldInput.h"
#include "support/RunProgram.h"

namespace OVEX {
namespace {

// Built on the path of the source folder, since the other file names on the command lines are
// relative to the temporary folder.
const std::string kExampleModel = OVEX_SOURCE_DIR "/examples/categories.xml";

class ServerHostProgram : public testing::Test {
protected:
    bool run(const std::string& arguments) { return test::runProgram(folder_, PROGRAM_PATH, arguments); }

    const test::TempFolder folder_;
    // The quotes keep a path with blanks in one piece, and the trailing blank lets a test append
    // further arguments directly.
    const std::string model_ = "--model '" + kExampleModel + "' ";
};

TEST_F(ServerHostProgram, ScoresATableWithTheExampleModel) {
    folder_.write("in.tsv",
                  "id:integer\tx:real\ttext\n"
                  "1\t0.123456789\tThe waitress was very rude.\\nThe bathroom was spotless.\n"
                  "2\t\\N\tThe waiter came. It was cold.\n"
                  "3\t2\tDelicious!\n");
    // selected_categories may be repeated: each use adds a column after the input's own, in the
    // order given here. A category that is not found gets 0 rather than an empty cell, so the
    // second record ends in 0, 0, 0.
    ASSERT_TRUE(run(model_ +
                    "--in in.tsv --out out.tsv text=text field_values=Counts selected_categories=Praise "
                    "selected_categories=Topic/Room selected_categories=Complaint/Staff"))
        << folder_.read("log");
    EXPECT_EQ(folder_.read("out.tsv"),
              "id:integer\tx:real\ttext\tPraise:integer\tTopic/Room:integer\tComplaint/Staff:integer\n"
              "1\t0.123456789\tThe waitress was very rude.\\nThe bathroom was spotless.\t0\t1\t1\n"
              "2\t\\N\tThe waiter came. It was cold.\t0\t0\t0\n"
              "3\t2\tDelicious!\t1\t0\t0\n");
}

TEST_F(ServerHostProgram, SaysWhyItFails) {
    folder_.write("in.tsv", "text\nroom\n");
    folder_.write("ragged.tsv", "text\nroom\na\tb\n");
    const std::pair<std::string, const char*> cases[] = {
        {model_ + "--in in.tsv", "--out is missing"},
        {model_ + "--in in.tsv --out ./in.tsv text=text", "--out would overwrite in.tsv"},
        {model_ + "--in none.tsv --out out.tsv text=text", "cannot read none.tsv: No such file or directory"},
        {model_ + "--in . --out out.tsv text=text", "cannot read .: Is a directory"},
        {"--model . --in in.tsv --out out.tsv text=text", "cannot read .: it is a folder"},
        {"--model none.xml --in in.tsv --out out.tsv text=text",
         "cannot read none.xml: No such file or directory"},
        {model_ + "--in in.tsv --out none/out.tsv text=text",
         "cannot write none/out.tsv: No such file or directory"},
        {model_ + "--in in.tsv --out out.tsv text=te\xFFxt",
         "the value of text holds the byte 0xFF at position 3"},
        {model_ + "--in in.tsv --out out.tsv text=other", "error 1003: text: the input has no field other"},
        {model_ + "--in in.tsv --out /dev/full text=text", "cannot write /dev/full: No space left on device"},
        {model_ + "--in ragged.tsv --out out.tsv text=text", "line 3: expected 1 cells, found 2"},
        {"--model in.tsv --in in.tsv --out out.tsv text=text", "starting the run failed with status 6"},
    };
    for (const auto& [arguments, message] : cases) {
        EXPECT_FALSE(run(arguments)) << arguments;
        EXPECT_THAT(folder_.read("log"), testing::HasSubstr(message));
    }
}

TEST_F(ServerHostProgram, WarnsOfWhatItCannotFind) {
    folder_.write("in.tsv", "text\n<path>missing.txt</path>\n");
    ASSERT_TRUE(run(model_ + "--in in.tsv --out out.tsv text=text method=ReadPath selected_categories=Praise "
                             "selected_categories=praise"))
        << folder_.read("log");
    // Category names are matched with their case: praise is reported although Praise is known, and
    // the run still succeeds.
    EXPECT_THAT(folder_.read("log"), testing::HasSubstr("warning 1003: selected_categories: the model has no "
                                                        "category praise\n"));
    EXPECT_THAT(folder_.read("log"),
                testing::HasSubstr("warning 1003: method=ReadPath: there is no file missing.txt"));
    EXPECT_THAT(folder_.read("log"), testing::Not(testing::HasSubstr("no category Praise")));
}

TEST_F(ServerHostProgram, WarnsOfEachSettingThatTheComponentDoesNotKnow) {
    folder_.write("in.tsv", "text\nroom\n");
    ASSERT_TRUE(run(model_ + "--in in.tsv --out out.tsv text=text scoring_mod=Records bogus=1 bogus=2 "
                             "selected_categories=Praise"))
        << folder_.read("log");
    EXPECT_THAT(folder_.read("log"), testing::HasSubstr("warning 1003: unknown setting scoring_mod, which is "
                                                        "ignored\nwarning 1003: unknown setting bogus, which "
                                                        "is ignored\n"));
    // The second search starts 5 characters on, just past the first bogus, so npos means one
    // warning for two uses. It relies on the check above: were bogus absent, npos + 5 would wrap
    // round to 4.
    EXPECT_EQ(folder_.read("log").find("bogus", folder_.read("log").find("bogus") + 5), std::string::npos);
    EXPECT_EQ(folder_.read("log").find("selected_categories"), std::string::npos);
}

TEST_F(ServerHostProgram, AFailedRunLeavesTheEarlierTable) {
    folder_.write("out.tsv", "earlier\n");
    // The bad line follows a good record, so the run fails after reading has begun.
    folder_.write("ragged.tsv", "text\nroom\nbed\ta\n");
    EXPECT_FALSE(run(model_ + "--in ragged.tsv --out out.tsv text=text selected_categories=Praise"));
    EXPECT_EQ(folder_.read("out.tsv"), "earlier\n");
    EXPECT_EQ(folder_.read("log").find(".new"), std::string::npos);
}

TEST_F(ServerHostProgram, ASignalRemovesThePartOfTheTable) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        // A folder for each signal keeps the log and the list of files to a single run.
        const test::TempFolder folder;
        folder.write("out.tsv", "earlier\n");
        test::HeldInput input(folder, "in.tsv", "text\nroom\n");
        input.start("'" PROGRAM_PATH "' " + model_ + "--in in.tsv --out out.tsv text=text");
        // The table's part is made once the model is loaded; the run then waits for the next record.
        input.awaitFile("out.tsv.new");
        input.signal(number);
        // The program has to die of the signal itself: an ordinary exit, even with a failure code,
        // would make WIFSIGNALED false.
        const int status = input.wait();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == number)
            << number << ": " << folder.read("log");
        EXPECT_EQ(folder.read("out.tsv"), "earlier\n");
        EXPECT_THAT(folder.names(), testing::ElementsAre("in.tsv", "log", "out.tsv")) << number;
    }
}

TEST_F(ServerHostProgram, AnswersHelp) {
    // No m.xml exists in the folder, so the last case shows that -h is answered without loading
    // the model.
    for (const char* arguments : {"--help", "-h", "--model m.xml -h"}) {
        const int status = std::system(
            ("cd '" + folder_.path() + "' && '" PROGRAM_PATH "' " + arguments + " >out 2>log").c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << arguments;
        EXPECT_THAT(folder_.read("out"), testing::StartsWith("usage: server-host --model")) << arguments;
    }
    const int wrong =
        std::system(("cd '" + folder_.path() + "' && '" PROGRAM_PATH "' --model >out 2>log").c_str());
    EXPECT_TRUE(WIFEXITED(wrong) && WEXITSTATUS(wrong) == 2);
}

}  // namespace
}  // namespace OVEX
