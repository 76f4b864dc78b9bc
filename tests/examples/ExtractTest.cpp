// The extract program with the English resources, as a user runs it.

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "common/Strings.h"
#include "common/TextFiles.h"
#include "platform/ChildProcess.h"
#include "support/TempFolder.h"

namespace OVEX::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;
using Lines = std::vector<std::string>;

constexpr const char* kEnglishResources = ENGLISH_RESOURCES;
constexpr const char* kHandMadeResources = EXAMPLES_FOLDER "/english";
constexpr const char* kReviews = EXAMPLES_FOLDER "/reviews";

std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    EXPECT_EQ(readListFile(path, lines, false), 0) << path;
    return lines;
}

class Extract : public testing::Test {
protected:
    int run(const std::string& resources, const std::string& input, int threads = 1) {
        return platform::ChildProcess({.program = EXTRACT_PROGRAM,
                                       .arguments = {resources, input, folder.path("out")},
                                       .environment = {"OMP_NUM_THREADS=" + std::to_string(threads)}})
            .wait();
    }

    /// The lines of a result, with bars for tabs.
    Lines table(const std::string& name) const {
        std::string text = folder.read("out/" + name + ".tsv");
        std::replace(text.begin(), text.end(), '\t', '|');
        const std::vector<std::string_view> lines = splitLines(text);
        return {lines.begin(), lines.end()};
    }

    TempFolder folder;
};

TEST_F(Extract, FindsWhatTheReviewsSayOnOneThreadAndOnEight) {
    ASSERT_EQ(run(kEnglishResources, kReviews, 1), 0);
    const Lines concepts = table("concepts");
    const Lines relations = table("relations");

    ASSERT_GT(concepts.size(), 3U);
    EXPECT_THAT(Lines(concepts.begin(), concepts.begin() + 3),
                ElementsAre("term|type|occurrences|documents", "cold|Negative|3|3", "room|Room|3|3"));
    EXPECT_THAT(concepts, IsSupersetOf({"waiter|Staff|2|2", "tomato soup|Food|1|1", "old town|Unknown|1|1",
                                        "café|Unknown|1|1", "london|Location|1|1", "2024/03/03|Date|2|2",
                                        "10:30:00 a.m.|Time|1|1", "$120|Currency|2|2", "15%|Percent|2|2",
                                        "www.example.com/offers|url|1|1", "manager@example.com|email|1|1"}));
    for (const char* word : {"the|", "very|", "stayed|", "waitress|"})
        EXPECT_THAT(concepts, Not(Contains(StartsWith(word))));
    EXPECT_THAT(relations,
                IsSupersetOf({"occurrences|term1|type1|term2|type2", "2|waiter|Staff|rude|Negative",
                              "2|staff|Staff|friendly|Positive", "1|staff|Staff|helpful|Positive",
                              "1|room|Room|not clean|Negative"}));

    ASSERT_EQ(run(kEnglishResources, kReviews, 8), 0);
    EXPECT_EQ(table("concepts"), concepts);
    EXPECT_EQ(table("relations"), relations);
}

TEST_F(Extract, ReadsOneFileWithTypographicSigns) {
    const std::string text = "The pool wasn’t clean. Acme Corp. took €30, then 30 euros, at 5pm or 17:00.";
    ASSERT_EQ(run(kEnglishResources, folder.write("note.txt", text)), 0);
    EXPECT_THAT(table("concepts"),
                IsSupersetOf({"€30|Currency|2|1", "05:00:00 p.m.|Time|2|1", "acme corp.|Organization|1|1"}));
    EXPECT_THAT(table("relations"), Contains("1|pool|Unknown|not clean|Negative"));
}

TEST_F(Extract, KeepsVerbsAdjectivesAndPiecesOfAddressesOutOfTerms) {
    const std::string text =
        "Police arrested the suspect after he posted threats on yelp.com. We were pleased, the tickets were "
        "cheap. Critics blatantly ignored the report. I dont think it was alot better; they didnt say so on "
        "BBC.co.uk, and the thread on rec.arts.movies.current-films ran for weeks. Fans blew whistles and "
        "the "
        "kids swam laps.";
    ASSERT_EQ(run(kEnglishResources, folder.write("news.txt", text)), 0);
    const Lines concepts = table("concepts");
    EXPECT_THAT(concepts, IsSupersetOf({"police|Unknown|1|1", "suspect|Unknown|1|1", "critics|Unknown|1|1",
                                        "report|Unknown|1|1", "whistles|Unknown|1|1", "laps|Unknown|1|1",
                                        "yelp.com|url|1|1", "BBC.co.uk|url|1|1",
                                        "rec.arts.movies.current-films|url|1|1"}));
    for (const char* start :
         {"police arrested|", "critics blatantly|", "pleased|", "cheap|", "ignored|", "dont|", "alot|",
          "didnt|", "yelp|", "com|", "co|", "rec|", "arts|", "blew|", "swam|"})
        EXPECT_THAT(concepts, Not(Contains(StartsWith(start))));
}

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

// The table is written in pieces: one far larger than a piece must come out whole, each line once and in
// rank order.
TEST_F(Extract, WritesATableOfManyPiecesWhole) {
    constexpr int kSites = 8000;
    std::string text;
    std::multiset<std::string> expected;
    for (int site = 0; site < kSites; ++site) {
        const std::string address = "www.site" + std::to_string(site) + ".com";
        const int occurrences = 1 + site % 3;
        for (int time = 0; time < occurrences; ++time) text += "See " + address + " now.\n";
        expected.insert(address + "|url|" + std::to_string(occurrences) + "|1");
    }
    ASSERT_EQ(run(kEnglishResources, folder.write("sites.txt", text)), 0);
    const std::string written = folder.read("out/concepts.tsv");
    ASSERT_GT(written.size(), std::size_t{64} << 11);
    EXPECT_EQ(written.back(), '\n');

    const Lines concepts = table("concepts");
    Lines sites;
    std::copy_if(concepts.begin(), concepts.end(), std::back_inserter(sites),
                 [](const std::string& line) { return line.starts_with("www.site"); });
    EXPECT_EQ(std::multiset<std::string>(sites.begin(), sites.end()), expected);
    const auto occurrences = [](const std::string& line) {
        return std::stoi(line.substr(line.find("|url|") + 5));
    };
    // Lines of equal rank keep the order of their terms, which is that of the bytes of their forms.
    EXPECT_TRUE(std::is_sorted(sites.begin(), sites.end(), [&](const std::string& a, const std::string& b) {
        return occurrences(a) != occurrences(b) ? occurrences(a) > occurrences(b) : a < b;
    }));
}

TEST_F(Extract, FailsWithoutUsableResourcesOrInput) {
    EXPECT_EQ(run(kEnglishResources, folder.path("missing")), 1);
    EXPECT_EQ(run(kReviews, kReviews), 1);
    EXPECT_EQ(run(folder.write("model.xml", "<plexaml"), kReviews), 1);
}

}  // namespace
}  // namespace OVEX::test
