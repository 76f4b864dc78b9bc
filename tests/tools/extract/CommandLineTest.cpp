// What extract answers to its command line.

#include <gmock/gmock.h>

#include "tools/extract/ExtractRun.h"

namespace OVEX::test {
namespace {

using testing::StartsWith;

// Help that was asked for is a success on standard output; a wrong command line gives status 2
// with the usage on standard error.
TEST_F(Extract, AnswersHelpAndRefusesAWrongCommandLine) {
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(runKeepingOutput({help}), 0) << help;
        EXPECT_THAT(printed(), StartsWith("usage: extract RESOURCES INPUT OUTDIR\n")) << help;
        EXPECT_EQ(shown(), "") << help;
    }
    // None, two and four arguments are wrong, as exactly three are needed, and "--help" counts
    // only when it stands alone.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{}, {"--help", "b"}, {"a", "b"}, {"a", "b", "c", "d"}}) {
        EXPECT_EQ(runKeepingOutput(wrong), 2) << wrong.size();
        EXPECT_THAT(shown(), StartsWith("usage: extract RESOURCES INPUT OUTDIR\n"));
        EXPECT_EQ(printed(), "");
    }
}

// Here the number of arguments is right but what they name can't be used, which gives 1 instead of
// 2: a missing input, a folder of reviews as the resources, and a model cut off inside its first
// tag.
TEST_F(Extract, FailsWithoutUsableResourcesOrInput) {
    EXPECT_EQ(run(kEnglishResources, folder.path("missing")), 1);
    EXPECT_EQ(run(kReviews, kReviews), 1);
    EXPECT_EQ(run(folder.write("model.xml", "<plexaml"), kReviews), 1);
}

}  // namespace
}  // namespace OVEX::test
