/*
 * Checks that CommandLine splits arguments into options, which take the argument after them as
 * their value, and name=value settings, and that it throws UsageError for what fits neither.
 */
#include <gmock/gmock.h>

#include "hosts/common/CommandLine.h"

namespace OVEX::hosts {
namespace {

TEST(CommandLine, SeparatesOptionsFromSettings) {
    const char* const arguments[] = {"a=1", "--in", "x=y.tsv", "b=", "a=2=3"};
    const CommandLine line(arguments, {"--in", "--out"});

    EXPECT_EQ(line.option("--in"), "x=y.tsv");
    EXPECT_FALSE(line.has("--out"));
    EXPECT_THROW(line.option("--out"), UsageError);
    // Settings keep their order and their repeats, and only the first = divides name from value,
    // so a=2=3 gives a with 2=3.
    EXPECT_EQ(line.settings(), (std::vector<Setting>{{"a", "1"}, {"b", ""}, {"a", "2=3"}}));
}

TEST(CommandLine, RefusesWhatItCannotPlace) {
    const std::vector<const char*> cases[] = {
        {"--other", "x"}, {"--in"}, {"--in", "a", "--in", "b"}, {"word"}, {"=value"}};
    for (const auto& arguments : cases)
        EXPECT_THROW(CommandLine(arguments, {"--in"}), UsageError) << arguments[0];
}

TEST(CommandLine, NamesTheSettingAndTheByteThatIsNotUtf8) {
    // Positions count bytes from 1 within the name or the value, not within the whole argument: in
    // Pa\xFFth the byte comes third. A sequence that is cut short counts too, and is reported at
    // its first byte.
    const std::pair<const char*, const char*> cases[] = {
        {"doc_field=Pa\xFFth",
         "the value of doc_field holds the byte 0xFF at position 3, which is not UTF-8"},
        {"title=caf\xC3", "the value of title holds the byte 0xC3 at position 4, which is not UTF-8"},
        {"ti\x80tle=x", "a setting's name holds the byte 0x80 at position 3, which is not UTF-8"},
    };
    for (const auto& [argument, reason] : cases) {
        const char* const arguments[] = {argument};
        EXPECT_THAT([&] { CommandLine(arguments, {}); }, testing::ThrowsMessage<UsageError>(reason));
    }
    const char* const accented[] = {"title=caf\xC3\xA9 \xE2\x82\xAC"};
    EXPECT_EQ(CommandLine(accented, {}).settings().front().value, "caf\xC3\xA9 \xE2\x82\xAC");
}

}  // namespace
}  // namespace OVEX::hosts
