// The examples that the README offers: the English resources that the build makes, and ./run.

#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "tools/extract/ExtractRun.h"

namespace OVEX::test {
namespace {

using testing::StartsWith;

// The built english.add holds the hand-made one, then the lexicon, which must add no second entry for a
// word of the hand-made lists: type keywords are read after it, and the first entry of a word wins.
TEST_F(Extract, HandMadeWordsComeFirstAndAlone) {
    const std::vector<std::string> handMade = linesOf(std::string(kHandMadeResources) + "/english.add");
    const std::vector<std::string> built = linesOf(std::string(kEnglishResources) + "/english.add");
    ASSERT_GT(built.size(), handMade.size() * 10);
    EXPECT_EQ(Lines(built.begin(), built.begin() + handMade.size()), handMade);

    const auto word = [](const std::string& line) { return toLowerCopy(line.substr(0, line.find('\t'))); };
    std::map<std::string, std::size_t> entries;
    for (const std::string& line : built) ++entries[word(line)];
    std::set<std::string> handMadeWords;
    for (const std::string& line : handMade) handMadeWords.insert(word(line));
    for (const std::string& listed : handMadeWords) EXPECT_EQ(entries[listed], 1U) << listed;
    for (const auto& file : std::filesystem::directory_iterator(kHandMadeResources)) {
        const std::filesystem::path& path = file.path();
        if ((path.extension() != ".add" && path.extension() != ".kw") || path.stem() == "english" ||
            path.stem() == "synonyms")
            continue;
        for (const std::string& line : linesOf(path))
            EXPECT_EQ(entries[word(line)], handMadeWords.count(word(line))) << path << ": " << line;
    }
}

// ./run answers before it builds anything.
TEST_F(Extract, TheRunScriptAnswersHelpAndRefusesAWrongCommandLine) {
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(runKeepingOutput({help}, RUN_SCRIPT), 0) << help;
        EXPECT_THAT(printed(), StartsWith("usage: ./run [FOLDER]\n")) << help;
        EXPECT_EQ(shown(), "") << help;
    }
    EXPECT_EQ(runKeepingOutput({"a", "b"}, RUN_SCRIPT), 2);
    EXPECT_THAT(shown(), StartsWith("usage: ./run [FOLDER]\n"));
}

}  // namespace
}  // namespace OVEX::test
