// What extract shows while it runs.

#include <gmock/gmock.h>

#include "tools/extract/ExtractRun.h"

namespace OVEX::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

/// What a run shows on standard error, when that is a file and when it is a terminal.
class ExtractProgress : public Extract {
protected:
    std::string shownOn(const std::string& device) {
        const std::string shown = folder.path("shown");
        const std::vector<std::string> variables = {"EXTRACT=" EXTRACT_PROGRAM,
                                                    "RESOURCES=" + std::string(kEnglishResources),
                                                    "INPUT=" + std::string(kReviews),
                                                    "OUT=" + folder.path("out"),
                                                    "SHOWN=" + shown,
                                                    "SHELL=/bin/sh"};
        const std::string run = R"("$EXTRACT" "$RESOURCES" "$INPUT" "$OUT")";
        // script gives the program a terminal, and writes what it showed there to a file.
        const platform::Command command = device == "terminal"
                                              ? platform::Command{.program = "script",
                                                                  .arguments = {"-qec", run + " 2>&1", shown},
                                                                  .environment = variables}
                                              : platform::Command{.program = "/bin/sh",
                                                                  .arguments = {"-c", run + R"( 2>"$SHOWN")"},
                                                                  .environment = variables};
        EXPECT_EQ(platform::ChildProcess(command).wait(), 0) << device;
        return folder.read("shown");
    }
};

TEST_F(ExtractProgress, ShowsPercentsOnATerminalAndPhasesInAFile) {
    const std::string inFile = shownOn("file");
    EXPECT_EQ(inFile.find('\r'), std::string::npos);
    EXPECT_THAT(splitLines(inFile), IsSupersetOf({"EXTRACTION", "GROUPING", "INDEXING"}));

    const std::string onTerminal = shownOn("terminal");
    for (const char* phase : {"EXTRACTION", "GROUPING", "INDEXING"}) {
        // Each phase has one line, written over with each percent and left at the last.
        EXPECT_THAT(onTerminal, HasSubstr(std::string("\r") + phase + " ")) << phase;
        EXPECT_THAT(onTerminal, HasSubstr(std::string("\r") + phase + " 100%\r\n")) << phase;
    }
    EXPECT_THAT(onTerminal, Not(HasSubstr("%TLA")));
    EXPECT_THAT(onTerminal, Not(HasSubstr("%  Preprocessing")));
}

// The text-link compiler counts its patterns on std::cerr while the phase's line is open: the remark gets
// a line of its own, on a terminal as in a file.
TEST_F(ExtractProgress, ALibrarysRemarkStartsALineOfItsOwn) {
    const std::string remark = "number of TLA patterns: 5";
    EXPECT_THAT(splitLines(shownOn("file")), Contains(remark));
    const std::string onTerminal = shownOn("terminal");
    EXPECT_THAT(onTerminal, HasSubstr("\r\n" + remark + "\r\n"));
    EXPECT_THAT(onTerminal, Not(HasSubstr("%" + remark)));
}

}  // namespace
}  // namespace OVEX::test
