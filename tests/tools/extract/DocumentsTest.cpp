// The documents that extract reads, and those that it passes over.

#include <sys/stat.h>

#include <gmock/gmock.h>

#include "tools/extract/ExtractRun.h"

namespace OVEX::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// The resource's extensio.lst admits README, which has no extension, and not a .gz file.
TEST_F(Extract, ReadsOnlyWhatTheResourceAdmits) {
    folder.write("docs/README", "The zeppelin landed.");
    folder.write("docs/notes.gz", "The submarine sank.");
    folder.write("docs/story.txt", "The balloon rose.");
    ASSERT_EQ(runKeepingOutput({kEnglishResources, folder.path("docs"), folder.path("out")}), 0);
    const Lines concepts = table("concepts");
    EXPECT_THAT(concepts, IsSupersetOf({"zeppelin|Unknown|1|1", "balloon|Unknown|1|1"}));
    EXPECT_THAT(concepts, Not(Contains(StartsWith("submarine|"))));
    // Refused by the preprocessing and again by extraction, but named once.
    EXPECT_EQ(occurrencesOf(shown(), "Skipped document: " + folder.path("docs/notes.gz") +
                                         "- Unauthorized file type\n"),
              1U);
    EXPECT_THAT(shown(), HasSubstr("Preprocessing results: 2 documents kept - 1 documents skipped\n"));
    // The warnings and the libraries' remarks go to standard error; standard output is extract's own.
    EXPECT_THAT(shown(), HasSubstr("number of TLA patterns: 5\n"));
    EXPECT_EQ(printed(), "");
}

TEST_F(Extract, NeverReadsItsResultsFolderEvenInsideTheInput) {
    folder.write("docs/a.txt", "The balloon rose. The owner of the shop came late.");
    folder.write("docs/sub/README", "The zeppelin landed. The shop owner was sorry.");
    folder.write("docs/sub/results/left.txt", "The submarine sank.");
    folder.write("docs/sub/z.txt", "The owner of the shop was rude.");
    folder.write("docs/z.txt", "The owner of the shop was friendly.");
    const std::string results = folder.path("docs/sub/results");
    ASSERT_EQ(run(kEnglishResources, folder.path("docs"), 1, results), 0);
    const Lines concepts = table("concepts", "docs/sub/results");
    const Lines relations = table("relations", "docs/sub/results");
    EXPECT_THAT(concepts, IsSupersetOf({"zeppelin|Unknown|1|1", "balloon|Unknown|1|1"}));
    EXPECT_THAT(concepts, Not(Contains(StartsWith("submarine|"))));

    // Nor the tables of an earlier run; and the documents are read as a walk of the folder reads them.
    ASSERT_EQ(run(kEnglishResources, folder.path("docs"), 8, results), 0);
    EXPECT_EQ(table("concepts", "docs/sub/results"), concepts);
    EXPECT_EQ(table("relations", "docs/sub/results"), relations);
    std::filesystem::remove_all(results);
    ASSERT_EQ(run(kEnglishResources, folder.path("docs")), 0);
    EXPECT_EQ(table("concepts"), concepts);
    EXPECT_EQ(table("relations"), relations);

    EXPECT_EQ(runKeepingOutput({kEnglishResources, folder.path("docs"), folder.path("docs")}), 1);
    EXPECT_THAT(shown(), HasSubstr("extract: OUTDIR must not be INPUT"));
}

/// A run from the test's folder, with paths as a user in it gives them, that keeps what it shows, but for
/// the time that the text-link compiler took.
class ExtractHere : public Extract {
protected:
    int runHere(const std::string& resources, const std::string& input, const std::string& results) {
        const int status = platform::ChildProcess({.program = "/bin/sh",
                                                   .arguments = {"-c", R"("$0" "$@" 2>shown)",
                                                                 EXTRACT_PROGRAM, resources, input, results},
                                                   .workingDirectory = folder.path(),
                                                   .environment = {"OMP_NUM_THREADS=1"}})
                               .wait();
        const std::string text = shown();
        std::vector<std::string_view> lines = splitLines(text);
        std::erase_if(lines, [](std::string_view line) { return line.starts_with("overall time"); });
        shownLines_.assign(lines.begin(), lines.end());
        return status;
    }
    const Lines& shownLines() const { return shownLines_; }

private:
    Lines shownLines_;
};

// Inside INPUT or not, and reached through a link or not, the results folder is passed over and the rest
// is read as with OUTDIR elsewhere: the same documents under the same labels, with the same rules and the
// same warnings, whatever names and kinds of entry the folders hold.
TEST_F(ExtractHere, PassesOverItsResultsFolderWhereverTheWalkReachesIt) {
    namespace fs = std::filesystem;
    fs::copy(kEnglishResources, folder.path("res"), fs::copy_options::recursive);
    // An excluded folder as the user gives INPUT, relative to where extract runs.
    folder.write("res/exclurep.lst", "docs/old\n");
    folder.write("docs/a.txt", "The owner of the shop came late. The balloon rose.");
    folder.write("docs/sub/b.txt", "The shop owner was sorry.");
    folder.write("docs/old/c.txt", "The submarine sank.");
    folder.write("docs/x</d.txt", "The waiter was rude.");
    folder.write("docs/caf\xE9.txt", "The ferry left.");
    fs::create_directory_symlink("sub", folder.path("docs/also-sub"));
    fs::create_symlink("nowhere", folder.path("docs/broken"));
    ASSERT_EQ(::mkfifo(folder.path("docs/pipe").c_str(), 0600), 0);
    fs::create_directories(folder.path("docs/sub/deeper"));
    fs::create_directory_symlink("../../results", folder.path("docs/sub/deeper/to-results"));

    ASSERT_EQ(runHere("res", "docs", "outside"), 0);
    const ResultSet outside = resultsIn(folder.path("outside"));
    const Lines warnings = shownLines();
    EXPECT_THAT(outside.at("concepts.tsv"), HasSubstr("\nferry\t"));
    EXPECT_THAT(outside.at("ptnmatcher.txt"), HasSubstr("\tdocs/x</d.txt\t"));
    EXPECT_THAT(warnings, Contains("  Skipped document: docs/old/c.txt- Skipped directories"));
    EXPECT_THAT(warnings, Contains(HasSubstr("4 documents kept - 1 documents skipped")));

    folder.write("docs/results/stray.txt", "The tractor ploughed.");
    fs::create_directory_symlink("results", folder.path("docs/to-results"));
    fs::create_directory_symlink("docs/results", folder.path("results-link"));
    const auto expectPassedOver = [&](const std::string& results) {
        ASSERT_EQ(runHere("res", "docs", results), 0) << results;
        ResultSet inside = resultsIn(folder.path(results));
        inside.erase("stray.txt");
        EXPECT_EQ(inside, outside) << results;
        EXPECT_EQ(shownLines(), warnings) << results;
    };
    for (const char* results : {"docs/results", "docs/to-results", "results-link"}) expectPassedOver(results);

    fs::remove_all(folder.path("docs/results"));
    folder.write("outside/stray.txt", "The tractor ploughed.");
    fs::create_directory_symlink("../outside", folder.path("docs/to-outside"));
    expectPassedOver("outside");
}

}  // namespace
}  // namespace OVEX::test
