// Runs of the extract program with the English resources, as a user runs it, for the tests of its parts
// and of the examples that use it.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/files/TextFiles.h"
#include "common/strings/Strings.h"
#include "platform/ChildProcess.h"
#include "support/TempFolder.h"

namespace OVEX::test {

using Lines = std::vector<std::string>;

inline constexpr const char* kEnglishResources = ENGLISH_RESOURCES;
inline constexpr const char* kHandMadeResources = EXAMPLES_FOLDER "/english";
inline constexpr const char* kReviews = EXAMPLES_FOLDER "/reviews";

inline std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    EXPECT_EQ(readListFile(path, lines, false), 0) << path;
    return lines;
}

class Extract : public testing::Test {
protected:
    int run(const std::string& resources, const std::string& input, int threads = 1,
            const std::string& results = {}) {
        return platform::ChildProcess(
                   {.program = EXTRACT_PROGRAM,
                    .arguments = {resources, input, results.empty() ? folder.path("out") : results},
                    .environment = {"OMP_NUM_THREADS=" + std::to_string(threads)}})
            .wait();
    }

    /// Runs extract, or another program, through a shell that keeps what it prints and shows in printed()
    /// and shown().
    int runKeepingOutput(const std::vector<std::string>& arguments, const char* program = EXTRACT_PROGRAM) {
        std::vector<std::string> shell = {"-c", R"("$0" "$@" >"$PRINTED" 2>"$SHOWN")", program};
        shell.insert(shell.end(), arguments.begin(), arguments.end());
        return platform::ChildProcess({.program = "/bin/sh",
                                       .arguments = shell,
                                       .environment = {"PRINTED=" + folder.path("printed"),
                                                       "SHOWN=" + folder.path("shown"), "OMP_NUM_THREADS=1"}})
            .wait();
    }
    std::string printed() const { return folder.read("printed"); }
    std::string shown() const { return folder.read("shown"); }

    /// The lines of a result, with bars for tabs.
    Lines table(const std::string& name, const std::string& results = "out") const {
        std::string text = folder.read(results + "/" + name + ".tsv");
        std::replace(text.begin(), text.end(), '\t', '|');
        const std::vector<std::string_view> lines = splitLines(text);
        return {lines.begin(), lines.end()};
    }

    TempFolder folder;
};

inline std::size_t occurrencesOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// The three results of a run, by name.
using ResultSet = std::map<std::string, std::string>;

inline ResultSet resultsIn(const std::filesystem::path& folder) {
    ResultSet results;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string content;
        if (entry.is_regular_file()) readTextFile(entry.path(), content);
        results[entry.path().filename()] = content;
    }
    return results;
}

}  // namespace OVEX::test
