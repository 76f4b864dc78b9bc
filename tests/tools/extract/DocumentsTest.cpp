// The documents that extract reads, and those that it passes over.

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

// Inside INPUT or not, and reached through a link or not, the results folder is passed over and the rest
// is read as with OUTDIR elsewhere: the same documents under the same labels.
TEST_F(Extract, PassesOverItsResultsFolderWhereverTheWalkReachesIt) {
    namespace fs = std::filesystem;
    folder.write("docs/a.txt", "The owner of the shop came late. The balloon rose.");
    folder.write("docs/sub/b.txt", "The shop owner was sorry.");
    ASSERT_EQ(run(kEnglishResources, folder.path("docs"), 1, folder.path("outside")), 0);
    const ResultSet outside = resultsIn(folder.path("outside"));
    folder.write("docs/sub/results/stray.txt", "The submarine sank.");
    fs::create_directory_symlink(folder.path("docs/sub/results"), folder.path("docs/to-results"));
    fs::create_directory_symlink(folder.path("docs/sub/results"), folder.path("results-link"));
    const auto expectPassedOver = [&](const std::string& results) {
        ASSERT_EQ(run(kEnglishResources, folder.path("docs"), 1, folder.path(results)), 0) << results;
        ResultSet inside = resultsIn(folder.path(results));
        inside.erase("stray.txt");
        EXPECT_EQ(inside, outside) << results;
    };
    for (const char* results : {"docs/sub/results", "docs/to-results", "results-link"})
        expectPassedOver(results);

    fs::remove_all(folder.path("docs/sub/results"));
    folder.write("outside/stray.txt", "The submarine sank.");
    fs::create_directory_symlink(folder.path("outside"), folder.path("docs/to-outside"));
    expectPassedOver("outside");
}

}  // namespace
}  // namespace OVEX::test
