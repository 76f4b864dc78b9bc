/*
 * Lists temporary folders through the node named "dirlister" and compares its records, fields,
 * messages and status codes with what was written there. The fixture holds one folder and one
 * NodeDriver. run() lets choose() rebuild the settings and then has the driver make a whole run,
 * while the test of a cancelled run calls configure, begin, next, cancel and end itself. Runs
 * within one test share the folder and the driver, so files written earlier are still there,
 * whereas the settings start afresh each time.
 */
#include <gmock/gmock.h>

#include "nodes/NodeDriver.h"
#include "platform/FileSystem.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

using hosts::Record;
using testing::ElementsAre;

class DirListerNode : public testing::Test {
protected:
    /// Text files with their texts, unless `changes` say otherwise.
    void choose(const std::vector<hosts::Setting>& changes) {
        auto& settings = node_.setup().settings;
        settings = {{"path", folder_.path()}, {"text_file", "true"},  {"outpuAsPathnameOnly", "false"},
                    {"path_field", "file"},   {"text_field", "body"}, {"encoding", "utf-8"}};
        // The changes go behind the defaults, so a changed name stands in the list twice and the
        // tests count on the later entry winning: {"text_file", "false"} follows the "true" set
        // above.
        settings.insert(settings.end(), changes.begin(), changes.end());
    }

    NodeRun run(const std::vector<hosts::Setting>& changes = {}) {
        choose(changes);
        return node_.run();
    }

    // Leaves the text out of the records, so that a record is the path alone.
    const hosts::Setting pathsOnly_{"outpuAsPathnameOnly", "true"};
    TempFolder folder_;
    NodeDriver node_{"dirlister"};
};

TEST_F(DirListerNode, GivesEachFileWithItsText) {
    // write() gives back the path of the new file, which is what the expected records are built
    // from.
    const std::string first = folder_.write("a.txt", "café");
    const std::string nested = folder_.write("b/é.TEXT", "");
    folder_.write("c.xml", "<c/>");

    // Type settings are compared exactly: "True" does not count as true, so c.xml stays out. The
    // extension of a file is compared without regard to case, so é.TEXT is listed, and an empty
    // file still gives a record with an empty text.
    EXPECT_THAT(run({{"recurse", "true"}, {"xml_file", "True"}}).records,
                ElementsAre(Record{first, "café"}, Record{nested, ""}));
    EXPECT_THAT(node_.fields(), ElementsAre(hosts::Field{"file"}, hosts::Field{"body"}));

    // The file in b/ is still there, and it is recurse=false that keeps it out now.
    EXPECT_THAT(run({pathsOnly_, {"recurse", "false"}}).records, ElementsAre(Record{first}));
    EXPECT_THAT(node_.fields(), ElementsAre(hosts::Field{"file"}));
    // The driver still has the settings of the run above, which asks for paths alone; that is the
    // case in which this answer is expected.
    EXPECT_EQ(node_.exports().getExecutionRequirements(node_.peer(), nullptr, 0, nullptr),
              kVantoextNotSupported);
}

TEST_F(DirListerNode, ReadsTextInTheChosenEncoding) {
    // The bytes are the same words in older encodings, expected back as UTF-8: B3 is ł in ISO
    // 8859-2, E9 is é in ISO 8859-1, and 93 FA 96 7B is 日本 in Shift_JIS.
    const struct {
        const char *encoding, *bytes, *text;
    } cases[] = {{"iso-8859-2", "\xB3za", "łza"},
                 {"auto-european", "caf\xE9", "café"},
                 {"auto-japanese", "\x93\xFA\x96\x7B", "日本"}};
    for (const auto& [encoding, bytes, text] : cases) {
        // Each case overwrites the same a.txt, so one record is expected each time.
        const std::string path = folder_.write("a.txt", bytes);
        EXPECT_THAT(run({{"encoding", encoding}}).records, ElementsAre(Record{path, text})) << encoding;
    }
}

TEST_F(DirListerNode, SaysWhatIsWrongWithItsSettings) {
    // The code serves twice: as the error code that the run must leave and as the key under which
    // errorText() must give the text. The last case writes a.txt while the table is being built,
    // so its path exists but is a file.
    const struct {
        std::vector<hosts::Setting> changes;
        int code;
        std::string text;
    } cases[] = {
        {{{"path", ""}}, 6, "path, the folder to list, is missing"},
        {{{"text_file", "false"}, {"no_extension", "false"}}, 7, "no type of document is chosen"},
        {{{"path", folder_.path("missing")}}, 2, "cannot be found or opened: " + folder_.path("missing")},
        {{{"path", folder_.write("a.txt", "")}}, 5, "not a folder: " + folder_.path("a.txt")},
    };
    for (const auto& [changes, code, text] : cases) {
        const NodeRun result = run(changes);
        EXPECT_EQ(result.status, kVantoextFailed) << code;
        EXPECT_EQ(result.errorCode, code);
        EXPECT_THAT(node_.errorText(code), testing::HasSubstr(text));
    }
    // A code that the node does not know gives an empty text, not a failure.
    EXPECT_EQ(node_.errorText(99), "");
}

TEST_F(DirListerNode, WarnsOfWhatItCannotList) {
    folder_.write("a.txt", "");
    // In UTF-8 the byte E9 opens a sequence of three bytes, which neither '.' nor '/' can
    // continue, so these names are not valid.
    folder_.write("\xE9.txt", "");
    folder_.write("\xE9/b.txt", "");
    folder_.write("\xE9.pdf", "");  // Not a chosen type, so not worth a word.
    // A folder with a bad name is reported once and not entered, so b.txt inside it gets no
    // warning. The two skipped are that folder and the .txt file; the one listed is a.txt. Bad
    // bytes are written out as \xE9, which keeps the message itself valid text.
    EXPECT_THAT(run({pathsOnly_, {"recurse", "true"}}).messages,
                ElementsAre("warning: Skipped " + folder_.path("\\xE9") + ": the name is not valid UTF-8",
                            "warning: Skipped " + folder_.path("\\xE9.txt") + ": the name is not valid UTF-8",
                            "warning: 2 skipped, 1 listed"));

    // With no_extension not given, the lack of a type is a warning; the settings test gives it as
    // "false" and expects error 7.
    EXPECT_THAT(run({{"text_file", "false"}, {"recurse", "false"}}).messages,
                ElementsAre(testing::HasSubstr("warning: No file is listed: no type of document is chosen")));
}

TEST_F(DirListerNode, ARunKeepsNothingOfTheOneBefore) {
    folder_.write("a.xml", "");
    folder_.write("b.xml", "");
    const std::string text = folder_.write("c.txt", "");
    // Three files match here, and the run is cancelled after the first record. Two are then still
    // to come, and they must not turn up in the next run, which asks for text files alone.
    choose({pathsOnly_, {"xml_file", "true"}});
    ASSERT_EQ(node_.configure(), kVantoextOk);
    ASSERT_EQ(node_.begin(), kVantoextOk);
    Record record;
    ASSERT_EQ(node_.next(record), kVantoextOk);
    node_.cancel();
    // Once cancelled, next() answers with the cancelled status instead of a record, and end()
    // still closes the run.
    EXPECT_EQ(node_.next(record), kVantoextCancelled);
    node_.end();

    EXPECT_THAT(run({pathsOnly_}).records, ElementsAre(Record{text}));
}

TEST_F(DirListerNode, SkipsAFileThatCannotBeReadAndStopsAtOneThatIsRefused) {
    const std::string vanishing = folder_.write("a-é.txt", "");
    const std::string good = folder_.write("b.txt", "text");
    const std::string refused = folder_.write("c-é.txt", "");
    // The host's check is used to delete the first file after the folder has been listed but
    // before that file is opened. A file that cannot be opened costs one information message and
    // the run goes on; a refused file ends the run with its own status.
    node_.setup().mayRead = [&](const std::string& path) {
        platform::removeFile(vanishing);
        return path != refused;
    };

    const NodeRun result = run();
    EXPECT_EQ(result.status, kVantoextAccessDenied);
    EXPECT_THAT(result.records, ElementsAre(Record{good, "text"}));
    ASSERT_THAT(result.messages, ElementsAre("information: " + vanishing + ": Could not open file: " +
                                                 vanishing + ": No such file or directory",
                                             "error: " + refused));
    EXPECT_EQ(result.details.back().code, "9");
}

TEST_F(DirListerNode, SkipsAFileTooLargeForMemoryAndPassesOverPipesAndDevices) {
    // Opening a pipe for reading blocks until somebody writes to it, so a node that tried would
    // hang instead of failing; the watchdog is therefore set up first.
    const Watchdog watchdog;
    const std::string first = folder_.write("a.txt", "first");
    const std::string huge = placeSparseFile(folder_.path("b.txt"));
    // These get the .txt extension, so the name alone would choose them. They must give neither a
    // record nor a message.
    for (const NotAFile kind : kNotFiles)
        placeNotAFile(folder_.path(std::string(describe(kind)) + ".txt"), kind);
    const std::string last = folder_.write("c.txt", "last");

    // The captured output is not looked at, but it has to be fetched, since that is what ends the
    // capture.
    testing::internal::CaptureStdout();
    const NodeRun result = run();
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(result.status, kVantoextOk);
    EXPECT_THAT(result.records, ElementsAre(Record{first, "first"}, Record{last, "last"}));
    EXPECT_THAT(result.messages, ElementsAre("information: " + huge + ": Error reading file:  " + huge +
                                             ": it is too large to be read"));
}

TEST_F(DirListerNode, ReportsEveryTwoHundredFiles) {
    // One file more than 400 shows that the end of a run adds no report of its own: they come at
    // 200 and 400, not at 401.
    for (int file = 0; file < 401; ++file) folder_.write(std::to_string(file) + ".txt", "");
    std::vector<std::string> reports;
    for (const auto& message : run({pathsOnly_}).details)
        reports.push_back(message.code + ":" + message.parameter);
    EXPECT_THAT(reports, ElementsAre("10:200", "10:400"));
}

TEST_F(DirListerNode, GivesBackOnlyAJavaEnvironmentThatItGot) {
    // The table takes plain function pointers, so the lambda cannot capture and needs a static
    // counter. It is set to 0 by hand because a static outlives one execution of the test.
    static int releases;
    releases = 0;
    VantoextHostPeer& host = node_.tables().peerTable();
    host.releaseJavaEnvironment = [](void*, void*, int*) -> int {
        ++releases;
        return kVantoextOk;
    };
    EXPECT_EQ(run().status, kVantoextOk);
    EXPECT_EQ(releases, 1);

    // A failure to get the environment becomes the status of the run, and nothing is given back.
    // The run for paths alone succeeds under the same failing host, so it does not depend on Java.
    // The counter therefore stays at 1.
    host.getJavaEnvironment = [](void*, void**, const char*, int*) { return 42; };
    EXPECT_EQ(run().status, 42);
    EXPECT_EQ(run({pathsOnly_}).status, kVantoextOk);
    EXPECT_EQ(releases, 1);
}

}  // namespace
}  // namespace OVEX::test
