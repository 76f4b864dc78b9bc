#include <gtest/gtest.h>

#include "hosts/common/CommandLine.h"

namespace OVEX::hosts {
namespace {

TEST(CommandLine, SeparatesOptionsFromSettings) {
    const char* const arguments[] = {"a=1", "--in", "x=y.tsv", "b=", "a=2=3"};
    const CommandLine line(arguments, {"--in", "--out"});

    EXPECT_EQ(line.option("--in"), "x=y.tsv");
    EXPECT_FALSE(line.has("--out"));
    EXPECT_THROW(line.option("--out"), UsageError);
    EXPECT_EQ(line.settings(), (std::vector<Setting>{{"a", "1"}, {"b", ""}, {"a", "2=3"}}));
}

TEST(CommandLine, RefusesWhatItCannotPlace) {
    const std::vector<const char*> cases[] = {
        {"--other", "x"}, {"--in"}, {"--in", "a", "--in", "b"}, {"word"}, {"=value"}};
    for (const auto& arguments : cases)
        EXPECT_THROW(CommandLine(arguments, {"--in"}), UsageError) << arguments[0];
}

}  // namespace
}  // namespace OVEX::hosts
