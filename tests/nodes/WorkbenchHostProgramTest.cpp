/*
 * Runs the workbench host as a program of its own, with real files, signals and exit codes. Each
 * test works in a temporary folder, where "log" receives the program's error output and "out" is
 * the usual output file. Simple cases run to the end and then look at the files. The signal tests
 * hold the input open instead, so that they can act at a known moment of the run. Several tests
 * compare the complete list of file names, which would reveal a partial document left behind.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"
#include "support/HeldInput.h"
#include "support/RunProgram.h"

namespace OVEX {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The program runs inside folder_, so the relative names in the arguments refer to files there.
class WorkbenchHostProgram : public testing::Test {
protected:
    bool run(const std::string& arguments) { return test::runProgram(folder_, PROGRAM_PATH, arguments); }
    // Tells the exit codes apart, where run() gives only success or failure. -1 means that the
    // shell did not exit normally.
    int exitStatus(const std::string& arguments) {
        const int status = std::system(
            ("cd '" + folder_.path() + "' && '" PROGRAM_PATH "' " + arguments + " >out 2>log").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const test::TempFolder folder_;
};

TEST_F(WorkbenchHostProgram, TheFileListFeedsTheLinkPage) {
    const std::string first = folder_.write("docs/a b.txt", "one\ttwo\n");
    const std::string second = folder_.write("docs/z.txt", "three");
    // The shell expands $PWD, so the list holds absolute paths, as folder_.write returns them.
    ASSERT_TRUE(
        run("dirlister --out files.tsv path=\"$PWD/docs\" text_file=true encoding=utf-8 "
            "outpuAsPathnameOnly=false path_field=Path text_field=Text"))
        << folder_.read("log");
    // A tab or line end inside a value is written as a backslash and a letter, so the text "one",
    // tab, "two", line end still takes up one cell of one line.
    EXPECT_EQ(folder_.read("files.tsv"), "Path\tText\n" + first + "\tone\\ttwo\\n\n" + second + "\tthree\n");

    ASSERT_TRUE(run("linkpage --in files.tsv --out page.html doc_field=Path")) << folder_.read("log");
    EXPECT_THAT(folder_.read("page.html"), HasSubstr("/docs/a%20b.txt\">" + first + "</a>"));
    EXPECT_THAT(folder_.read("page.html"), HasSubstr("\r\n2 - "));
}

TEST_F(WorkbenchHostProgram, SaysWhyItFails) {
    folder_.write("in.tsv", "Path\n/a\n");
    folder_.write("ragged.tsv", "Path\n/a\nb\tc\n");
    // Messages that begin with "fatal: " come from the node, the others from the host. Thus a full
    // disk reads differently for dirlister, whose table the host writes, and for linkpage, which
    // writes its own page. Positions count from 1: in Pa\xFFth the byte 0xFF is the third. Output
    // onto the input is refused even when the path is spelt differently, as ./in.tsv.
    const std::pair<const char*, const char*> cases[] = {
        {"--out o", "must name a node"},
        {"nonesuch --out o", "there is no node called nonesuch"},
        {"linkpage --in in.tsv", "--out is missing"},
        {"linkpage --in absent.tsv --out o", "cannot read absent.tsv: No such file or directory"},
        {"linkpage --in . --out o", "cannot read .: Is a directory"},
        {"linkpage --in in.tsv --out o doc_field=Pa\xFFth",
         "the value of doc_field holds the byte 0xFF at position 3, which is not UTF-8"},
        {"linkpage --in in.tsv --out ./in.tsv doc_field=Path", "--out would overwrite in.tsv"},
        {"linkpage --in in.tsv --out o doc_field=Other",
         "status 1, error code 2: doc_field must name a string field of the input: \"Other\" does not"},
        {"dirlister --out o", "error code 6: path, the folder to list, is missing"},
        {"linkpage --in ragged.tsv --out o doc_field=Path", "input table, line 3"},
        {"linkpage --in in.tsv --out /dev/full doc_field=Path",
         "fatal: Cannot write the link page /dev/full: No space left on device"},
        {"dirlister --out /dev/full path=. outpuAsPathnameOnly=true",
         "cannot write /dev/full: No space left on device"},
        {"dirlister --out none/o path=. outpuAsPathnameOnly=true",
         "cannot write none/o: No such file or directory"},
        // The node writes beside OUT, and is told so only by the host.
        {"linkpage --in in.tsv --out none/o doc_field=Path",
         "fatal: Cannot write the link page none/o: No such file or directory"},
        {"ovexmodel --in in.tsv --out none/o template_data='<plexaml/>' text=Path",
         "fatal: Could not write the model file none/o: No such file or directory"},
    };
    for (const auto& [arguments, reason] : cases) {
        EXPECT_FALSE(run(arguments)) << arguments;
        EXPECT_THAT(folder_.read("log"), HasSubstr(reason)) << arguments;
    }
}

TEST_F(WorkbenchHostProgram, WarnsOfEachSettingThatTheNodeDoesNotKnow) {
    folder_.write("docs/a.txt", "one");
    folder_.write("in.tsv", "Path\n/a\n");
    // A setting given twice is warned of once, and the warnings follow the order of the command
    // line. The node knows the spelling outpuAsPathnameOnly, so the usual spelling counts as
    // unknown. None of this makes the run fail.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"dirlister --out o path=docs text_file=true outputAsPathnameOnly=true bogus=1 bogus=2",
         {"outputAsPathnameOnly", "bogus"}},
        {"linkpage --in in.tsv --out o doc_field=Path titel=Reviews", {"titel"}},
        {"ovexmodel --in in.tsv --out o template_data='<plexaml/>' text=Path text_field=Path",
         {"text_field"}},
        {"dirlister --out o path=docs text_file=true outpuAsPathnameOnly=true", {}},
    };
    for (const auto& [arguments, unknown] : cases) {
        ASSERT_TRUE(run(arguments)) << arguments << '\n' << folder_.read("log");
        std::vector<std::string> warned;
        for (const std::string& line : splitString(folder_.read("log"), "\n")) {
            // 25 is the length of the prefix, including its last space.
            if (line.starts_with("warning: unknown setting ")) warned.push_back(line.substr(25));
        }
        std::vector<std::string> expected;
        for (const std::string& name : unknown) expected.push_back(name + ", which is ignored");
        EXPECT_EQ(warned, expected) << arguments;
    }
}

TEST_F(WorkbenchHostProgram, SaysWhatTheFileListCounts) {
    // Empty files count as files read, too.
    for (int i = 0; i < 200; ++i) folder_.write("docs/" + std::to_string(i) + ".txt", "");
    ASSERT_TRUE(run("dirlister --out o path=docs text_file=true outpuAsPathnameOnly=true"))
        << folder_.read("log");
    EXPECT_THAT(folder_.read("log"), HasSubstr("information 10: 200 files read so far\n"));
}

/// The two nodes that write a document of their own, with settings that let them run.
constexpr std::pair<const char*, const char*> kDocumentBuilders[] = {
    {"linkpage", "doc_field=Path"},
    {"ovexmodel", "template_data='<plexaml/>' text=Path"},
};

TEST_F(WorkbenchHostProgram, ADocumentTakesThePlaceOfTheEarlierOneOnlyWhole) {
    folder_.write("in.tsv", "Path\n/a\n");
    // The first row is whole and the second lacks a value, so the run fails after it has begun to
    // read.
    folder_.write("short.tsv", "Path\tTitle\n/a\tA\n/b\n");
    for (const auto& [node, settings] : kDocumentBuilders) {
        const std::string command = std::string(node) + " --out out " + settings;
        folder_.write("out", "earlier");
        EXPECT_FALSE(run(command + " --in short.tsv")) << node;
        EXPECT_EQ(folder_.read("out"), "earlier") << node;
        ASSERT_TRUE(run(command + " --in in.tsv")) << node << ": " << folder_.read("log");
        EXPECT_NE(folder_.read("out"), "earlier") << node;
        // No out.new remains after either run, neither the failed nor the successful one.
        EXPECT_THAT(folder_.names(), ElementsAre("in.tsv", "log", "out", "short.tsv")) << node;
    }
}

TEST_F(WorkbenchHostProgram, ASignalRemovesThePartOfADocument) {
    for (const auto& [node, settings] : kDocumentBuilders) {
        for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
            // A fresh folder for each signal, because the list of names below must match exactly.
            const test::TempFolder folder;
            folder.write("out", "earlier");
            test::HeldInput input(folder, "in.tsv", "Path\n/a\n");
            input.start("'" PROGRAM_PATH "' " + std::string(node) + " --in in.tsv --out out " + settings);
            // The node writes the part while it runs; the run cannot end before the input does.
            input.awaitFile("out.new");
            // Sent only once the part is there; earlier, there would be nothing to remove and the
            // test would prove nothing.
            input.signal(number);
            input.closeInput();
            const int status = input.wait();
            // Ending by the signal or with a failing exit code are both accepted, but a success is
            // not.
            EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << node << ' ' << number;
            EXPECT_EQ(folder.read("out"), "earlier") << node << ' ' << number;
            EXPECT_THAT(folder.names(), ElementsAre("in.tsv", "log", "out")) << node << ' ' << number;
        }
    }
}

// The link page is written while the node starts, where a first signal only cancels it.
TEST_F(WorkbenchHostProgram, ASecondSignalWhileANodeStartsEndsTheRunAndRemovesThePart) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        const test::TempFolder folder;
        folder.write("out", "earlier");
        test::HeldInput input(folder, "in.tsv", "Path\n/a\n");
        input.start("'" PROGRAM_PATH "' linkpage --in in.tsv --out out doc_field=Path");
        // Past its last look at the cancel flag, the node waits for the next record.
        input.awaitFile("out.new");
        input.awaitReading();
        input.signal(number);
        // Two pending signals of the same number merge into one, so the second may be sent only
        // after the first has arrived.
        input.awaitDelivery(number);
        input.signal(number);
        // Should the second signal go unheeded, the run ends with the input, and not by the signal.
        input.closeInput();
        const int status = input.wait();
        // The program must end by the signal itself, which its parent can see, and not merely with
        // a failing exit code.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == number)
            << number << ": " << folder.read("log");
        EXPECT_EQ(folder.read("out"), "earlier") << number;
        EXPECT_THAT(folder.names(), ElementsAre("in.tsv", "log", "out")) << number;
    }
}

TEST_F(WorkbenchHostProgram, AnswersHelpAndTellsAWrongCommandLineApart) {
    // Help ends with 0 and prints the usage to standard output, even behind other arguments. A
    // wrong command line ends with 2 and prints it to the error output. A node name that holds a
    // path is refused like an unknown one.
    const std::pair<const char*, int> cases[] = {
        {"--help", 0},
        {"-h", 0},
        {"dirlister --out o -h", 0},
        {"nonesuch --out o", 2},
        {"../lib/x --out o", 2},
        {"dirlister --in", 2},
    };
    for (const auto& [arguments, status] : cases) {
        EXPECT_EQ(exitStatus(arguments), status) << arguments;
        EXPECT_THAT(folder_.read(status == 0 ? "out" : "log"), HasSubstr("usage: workbench-host NODE"))
            << arguments;
    }
}

TEST_F(WorkbenchHostProgram, TakesAHangingServiceAlongWhenItIsToldToEnd) {
    // The service is looked for three folders above the program's installation, so that is a copy.
    const std::string program = folder_.write("a/b/c/bin/host", platform::readFile(PROGRAM_PATH).value());
    const std::string libraries = joinPath(getFolderName(getFolderName(PROGRAM_PATH)), "lib");
    ASSERT_EQ(::symlink(libraries.c_str(), folder_.path("a/b/c/lib").c_str()), 0);
    folder_.write("a/b/c/conf/mrx_server.conf", "pelk_server_data_dir=.");
    // Poses as the service: it notes its process number, tells its parent to end and then hangs.
    // Because of exec the sleep keeps that number, so the pid file names the process that must be
    // gone later.
    const std::string java =
        folder_.write("jre/bin/java", "#!/bin/sh\necho $$ >pid\nkill $PPID\nexec sleep 100\n");
    for (const std::string& path : {program, java}) ASSERT_EQ(::chmod(path.c_str(), S_IRWXU), 0);

    EXPECT_FALSE(test::runProgram(folder_, program, "feedsource --out o urls=a"));
    EXPECT_THAT(folder_.read("log"), HasSubstr("interrupted"));
    // Signal 0 only asks whether the process exists. A child that ended but was not waited for
    // would still count as existing.
    EXPECT_NE(::kill(std::stoi(folder_.read("pid")), 0), 0);
    EXPECT_EQ(platform::listFolder(folder_.path("Session")).size(), 1U) << "only the table stays";
}

}  // namespace
}  // namespace OVEX
