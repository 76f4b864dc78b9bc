// The extract program with the English resources, as a user runs it.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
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

// A list that cannot be read marks the test as failed but does not stop it; the caller goes on
// with what was read.
std::vector<std::string> linesOf(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    EXPECT_EQ(readListFile(path, lines, false), 0) << path;
    return lines;
}

// Runs the built program as a child process, so the tests see what a user sees: exit status,
// printed output and result files. Each test has a temporary folder of its own, and results go to
// "out" in it unless a test names another place.
class Extract : public testing::Test {
protected:
    // The thread count reaches the program through OMP_NUM_THREADS, which OpenMP reads when it
    // starts. Returns the status of the child.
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
        // After -c and the script, sh takes the next argument as $0 and the rest as $@, so the
        // program and its arguments need no quoting here, whatever they contain. Both files are
        // emptied by each run, so printed() and shown() tell of the last one only.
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
        // These views point into text, so the tabs are replaced before the split and the lines are
        // copied into strings before text goes away.
        const std::vector<std::string_view> lines = splitLines(text);
        return {lines.begin(), lines.end()};
    }

    TempFolder folder;
};

TEST_F(Extract, FindsWhatTheReviewsSayOnOneThreadAndOnEight) {
    ASSERT_EQ(run(kEnglishResources, kReviews, 1), 0);
    const Lines concepts = table("concepts");
    const Lines relations = table("relations");

    // Guards the iterator range below, which would run past the end of a shorter table.
    ASSERT_GT(concepts.size(), 3U);
    EXPECT_THAT(Lines(concepts.begin(), concepts.begin() + 3),
                ElementsAre("term|type|occurrences|documents", "cold|Negative|3|3", "room|Room|3|3"));
    // The columns are term, type, occurrences and documents: "waiter|Staff|2|2" was found twice,
    // in two documents.
    EXPECT_THAT(concepts, IsSupersetOf({"waiter|Staff|2|2", "tomato soup|Food|1|1", "old town|Unknown|1|1",
                                        "café|Unknown|1|1", "london|Location|1|1", "2024/03/03|Date|2|2",
                                        "10:30:00 a.m.|Time|1|1", "$120|Currency|2|2", "15%|Percent|2|2",
                                        "www.example.com/offers|url|1|1", "manager@example.com|email|1|1"}));
    // The bar ends the term, so only a row for exactly this word would match, not a longer term
    // that begins with it.
    for (const char* word : {"the|", "very|", "stayed|", "waitress|"})
        EXPECT_THAT(concepts, Not(Contains(StartsWith(word))));
    EXPECT_THAT(relations,
                IsSupersetOf({"occurrences|term1|type1|term2|type2", "2|waiter|Staff|rude|Negative",
                              "2|staff|Staff|friendly|Positive", "1|staff|Staff|helpful|Positive",
                              "1|room|Room|not clean|Negative"}));

    // Writes over the first results. The whole tables are compared, order included, so nothing may
    // depend on which thread finishes first.
    ASSERT_EQ(run(kEnglishResources, kReviews, 8), 0);
    EXPECT_EQ(table("concepts"), concepts);
    EXPECT_EQ(table("relations"), relations);
}

TEST_F(Extract, ReadsOneFileWithTypographicSigns) {
    // Different spellings of a value meet in one row: "€30" and "30 euros" count as two
    // occurrences, and so do "5pm" and "17:00". The curly apostrophe must still give "not clean".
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
    // Addresses stay whole and keep their case, as in BBC.co.uk.
    EXPECT_THAT(concepts, IsSupersetOf({"police|Unknown|1|1", "suspect|Unknown|1|1", "critics|Unknown|1|1",
                                        "report|Unknown|1|1", "whistles|Unknown|1|1", "laps|Unknown|1|1",
                                        "yelp.com|url|1|1", "BBC.co.uk|url|1|1",
                                        "rec.arts.movies.current-films|url|1|1"}));
    // Verbs, adjectives, misspelt words and parts of addresses must not be terms. With the bar
    // included, "yelp|" does not match the rightful row of yelp.com.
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
    // Asserted, because a built list shorter than the hand-made one would make the range in the
    // next check invalid. The factor of ten shows that the lexicon was really added.
    ASSERT_GT(built.size(), handMade.size() * 10);
    EXPECT_EQ(Lines(built.begin(), built.begin() + handMade.size()), handMade);

    // The word is what stands before the first tab, or the whole line if there is none. Lower case
    // makes entries that differ only in case count as the same word.
    const auto word = [](const std::string& line) { return toLowerCopy(line.substr(0, line.find('\t'))); };
    std::map<std::string, std::size_t> entries;
    for (const std::string& line : built) ++entries[word(line)];
    std::set<std::string> handMadeWords;
    for (const std::string& line : handMade) handMadeWords.insert(word(line));
    // Exactly one entry means that the hand-made one is there and the lexicon added no second.
    for (const std::string& listed : handMadeWords) EXPECT_EQ(entries[listed], 1U) << listed;
    for (const auto& file : std::filesystem::directory_iterator(kHandMadeResources)) {
        const std::filesystem::path& path = file.path();
        if ((path.extension() != ".add" && path.extension() != ".kw") || path.stem() == "english" ||
            path.stem() == "synonyms")
            continue;
        // A keyword that the hand-made english.add also lists must occur once in the built file,
        // and any other keyword not at all: an entry from the lexicon would come first and win
        // over the keyword's type.
        for (const std::string& line : linesOf(path))
            EXPECT_EQ(entries[word(line)], handMadeWords.count(word(line))) << path << ": " << line;
    }
}

/// What a run shows on standard error, when that is a file and when it is a terminal.
class ExtractProgress : public Extract {
protected:
    // Runs extract on the reviews with standard error sent to a file or to a terminal, and returns
    // what was shown there. Both ways run the same command string, and the paths travel as
    // environment variables, so they need no quoting inside it.
    std::string shownOn(const std::string& device) {
        const std::string shown = folder.path("shown");
        const std::vector<std::string> variables = {"EXTRACT=" EXTRACT_PROGRAM,
                                                    "RESOURCES=" + std::string(kEnglishResources),
                                                    "INPUT=" + std::string(kReviews),
                                                    "OUT=" + folder.path("out"),
                                                    "SHOWN=" + shown,
                                                    "SHELL=/bin/sh"};
        // script is called with -q to leave out its own messages, -e to return the status of the
        // command, and -c to name it. It runs the command with the shell named in SHELL, which is
        // why that variable is set above.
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
    // Without a terminal there is no line to write over, so a carriage return would only litter
    // the file.
    EXPECT_EQ(inFile.find('\r'), std::string::npos);
    EXPECT_THAT(splitLines(inFile), IsSupersetOf({"EXTRACTION", "GROUPING", "INDEXING"}));

    const std::string onTerminal = shownOn("terminal");
    for (const char* phase : {"EXTRACTION", "GROUPING", "INDEXING"}) {
        // Each phase has one line, written over with each percent and left at the last.
        EXPECT_THAT(onTerminal, HasSubstr(std::string("\r") + phase + " ")) << phase;
        // The program ends the line with a newline, which the terminal turns into a carriage
        // return and newline.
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
    // A multiset, so that a line written twice differs from a line written once.
    std::multiset<std::string> expected;
    for (int site = 0; site < kSites; ++site) {
        const std::string address = "www.site" + std::to_string(site) + ".com";
        const int occurrences = 1 + site % 3;
        for (int time = 0; time < occurrences; ++time) text += "See " + address + " now.\n";
        expected.insert(address + "|url|" + std::to_string(occurrences) + "|1");
    }
    ASSERT_EQ(run(kEnglishResources, folder.write("sites.txt", text)), 0);
    const std::string written = folder.read("out/concepts.tsv");
    // The table must exceed 64 * 2048 = 131,072 bytes, or the test would say little about writing
    // in pieces.
    ASSERT_GT(written.size(), std::size_t{64} << 11);
    EXPECT_EQ(written.back(), '\n');

    const Lines concepts = table("concepts");
    Lines sites;
    // Leaves out the header and any other term, so that only the generated addresses are compared.
    std::copy_if(concepts.begin(), concepts.end(), std::back_inserter(sites),
                 [](const std::string& line) { return line.starts_with("www.site"); });
    EXPECT_EQ(std::multiset<std::string>(sites.begin(), sites.end()), expected);
    // Skips the five characters of "|url|"; stoi then stops at the next bar, so "2|1" gives 2.
    const auto occurrences = [](const std::string& line) {
        return std::stoi(line.substr(line.find("|url|") + 5));
    };
    // Lines of equal rank keep the order of their terms, which is that of the bytes of their forms.
    EXPECT_TRUE(std::is_sorted(sites.begin(), sites.end(), [&](const std::string& a, const std::string& b) {
        return occurrences(a) != occurrences(b) ? occurrences(a) > occurrences(b) : a < b;
    }));
}

// Moves on by one character after each match, so overlapping matches count too: "aa" is found
// twice in "aaa".
std::size_t occurrencesOf(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The resource's extensio.lst admits README, which has no extension, and not a .gz file.
TEST_F(Extract, ReadsOnlyWhatTheResourceAdmits) {
    // Each document names a thing of its own, so its row in the table, or the lack of it, tells
    // whether the document was read.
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
}

/// The three results of a run, by name.
using ResultSet = std::map<std::string, std::string>;

// Does not descend into folders, but an entry that is not a regular file still gets a name with
// empty content. Anything left behind therefore shows when two sets are compared.
ResultSet resultsIn(const std::filesystem::path& folder) {
    ResultSet results;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::string content;
        if (entry.is_regular_file()) readTextFile(entry.path(), content);
        results[entry.path().filename()] = content;
    }
    return results;
}

TEST_F(Extract, NeverReadsItsResultsFolderEvenInsideTheInput) {
    folder.write("docs/a.txt", "The balloon rose. The owner of the shop came late.");
    folder.write("docs/sub/README", "The zeppelin landed. The shop owner was sorry.");
    // Lies in the results folder before the first run, so "submarine" would appear in the table if
    // that folder were read.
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
    // With the folder gone and the results written elsewhere, equal tables show that passing over
    // it changed nothing for the other documents.
    std::filesystem::remove_all(results);
    ASSERT_EQ(run(kEnglishResources, folder.path("docs")), 0);
    EXPECT_EQ(table("concepts"), concepts);
    EXPECT_EQ(table("relations"), relations);

    // Here OUTDIR is the input itself, so passing over it would leave nothing to read; the run is
    // refused with status 1.
    EXPECT_EQ(runKeepingOutput({kEnglishResources, folder.path("docs"), folder.path("docs")}), 1);
    EXPECT_THAT(shown(), HasSubstr("extract: OUTDIR must not be INPUT"));
}

// Inside INPUT or not, and reached through a link or not, the results folder is passed over and the rest
// is read as with OUTDIR elsewhere: the same documents under the same labels.
TEST_F(Extract, PassesOverItsResultsFolderWhereverTheWalkReachesIt) {
    namespace fs = std::filesystem;
    folder.write("docs/a.txt", "The owner of the shop came late. The balloon rose.");
    folder.write("docs/sub/b.txt", "The shop owner was sorry.");
    // The yardstick: the same input with OUTDIR elsewhere, taken before the stray file and the
    // links exist.
    ASSERT_EQ(run(kEnglishResources, folder.path("docs"), 1, folder.path("outside")), 0);
    const ResultSet outside = resultsIn(folder.path("outside"));
    folder.write("docs/sub/results/stray.txt", "The submarine sank.");
    // The first link lies inside the input and the second outside it, but both lead to the same
    // results folder within the input.
    fs::create_directory_symlink(folder.path("docs/sub/results"), folder.path("docs/to-results"));
    fs::create_directory_symlink(folder.path("docs/sub/results"), folder.path("results-link"));
    const auto expectPassedOver = [&](const std::string& results) {
        ASSERT_EQ(run(kEnglishResources, folder.path("docs"), 1, folder.path(results)), 0) << results;
        ResultSet inside = resultsIn(folder.path(results));
        // The stray file was never a result and stays where it is, so it is taken out before the
        // sets are compared.
        inside.erase("stray.txt");
        EXPECT_EQ(inside, outside) << results;
    };
    // OUTDIR is given by its real path, by the link that the walk meets, and by the link beside
    // the input. The walk must know the folder in each case, though its name differs.
    for (const char* results : {"docs/sub/results", "docs/to-results", "results-link"})
        expectPassedOver(results);

    fs::remove_all(folder.path("docs/sub/results"));
    folder.write("outside/stray.txt", "The submarine sank.");
    // The reverse case: the results folder lies outside the input, and the walk would reach it
    // only through this link.
    fs::create_directory_symlink(folder.path("outside"), folder.path("docs/to-outside"));
    expectPassedOver("outside");
}

/// A run of extract that stops where it would put its results in place, until it is let go or signalled.
class HeldRun {
public:
    HeldRun(const TempFolder& folder, const std::string& input, const std::string& results) {
        const std::string ready = folder.path("ready");
        const std::string go = folder.path("go");
        for (const std::string& pipe : {ready, go}) {
            // A test may hold several runs in the same folder one after another, and mkfifo fails
            // if the name exists.
            std::filesystem::remove(pipe);
            EXPECT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        }
        go_ = go;
        id_ = ::fork();
        if (id_ == 0) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            ::dup2(quiet, STDERR_FILENO);
            // LD_PRELOAD puts the library ahead of the others, so its functions are found first;
            // AddressSanitizer would object to that order unless told not to check it. putenv
            // keeps the pointer it is given, hence the strdup copies, which last until execl
            // replaces the process.
            for (const std::string& setting :
                 std::vector<std::string>{"LD_PRELOAD=" HOLD_RENAME_LIBRARY, "HOLD_RENAME_AT=concepts.tsv",
                                          "HOLD_RENAME_READY=" + ready, "HOLD_RENAME_GO=" + go,
                                          "OMP_NUM_THREADS=2", "ASAN_OPTIONS=verify_asan_link_order=0"})
                ::putenv(::strdup(setting.c_str()));
            ::execl(EXTRACT_PROGRAM, EXTRACT_PROGRAM, kEnglishResources, input.c_str(), results.c_str(),
                    nullptr);
            ::_exit(127);
        }
        // Opening a pipe for reading waits until the other side opens it for writing. If that side
        // closes without sending a byte, read returns 0 and the check fails.
        const int held = ::open(ready.c_str(), O_RDONLY);
        char byte = 0;
        EXPECT_EQ(::read(held, &byte, 1), 1) << "extract ended before it put its results in place";
        ::close(held);
    }

    /// The status of the run once it is let go.
    int release() {
        ::close(::open(go_.c_str(), O_WRONLY));
        return status();
    }
    // Signals the run while it is still held; "go" is never opened, so the run can end only
    // through the signal.
    int stop(int signal) {
        ::kill(id_, signal);
        return status();
    }

private:
    // Returns the raw status of waitpid, to be taken apart with WIFEXITED, WTERMSIG and the like;
    // it is not an exit code.
    int status() const {
        int status = 0;
        ::waitpid(id_, &status, 0);
        return status;
    }

    pid_t id_ = -1;
    std::string go_;
};

class ExtractResults : public Extract {
protected:
    // Runs each input by itself into its own folder, to learn what its complete set of three files
    // looks like. The sets must differ, or the tests could not tell whose results lie in a folder.
    void SetUp() override {
        folder.write("first/a.txt", "The balloon rose. The owner of the shop came late.");
        folder.write("second/b.txt",
                     "The zeppelin landed. The shop owner was sorry. The owner of the shop left.");
        ASSERT_EQ(run(kEnglishResources, folder.path("first"), 1, folder.path("alone-first")), 0);
        ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, folder.path("alone-second")), 0);
        first = resultsIn(folder.path("alone-first"));
        second = resultsIn(folder.path("alone-second"));
        ASSERT_EQ(first.size(), 3U);
        ASSERT_NE(first, second);
    }

    ResultSet first;
    ResultSet second;
};

// Each run writes under names of its own and puts its three files in place together.
TEST_F(ExtractResults, TwoRunsIntoOneFolderLeaveTheWholeSetOfOne) {
    const std::string out = folder.path("out");
    // The first run has finished its analysis and waits to put its files in place; the second now
    // starts and ends in the same folder.
    HeldRun held(folder, folder.path("first"), out);
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    ResultSet during = resultsIn(out);
    // Names with ".new-" are the unfinished files of the held run. Without them the folder must
    // hold the complete set of the second run and nothing else.
    std::erase_if(during, [](const auto& entry) { return entry.first.find(".new-") != std::string::npos; });
    EXPECT_EQ(during, second);

    const int status = held.release();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The run that puts its files in place last wins as a whole: no file of the second set is left
    // among them.
    EXPECT_EQ(resultsIn(out), first);
}

TEST_F(ExtractResults, AStoppedRunLeavesTheEarlierSetAndNothingOfItsOwn) {
    const std::string out = folder.path("out");
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        HeldRun held(folder, folder.path("first"), out);
        // More than three entries prove that the held run has files of its own here, so there is
        // something for it to clean up.
        EXPECT_GT(resultsIn(out).size(), 3U);
        const int status = held.stop(signal);
        // The run must die of the signal itself rather than exit with a code, so that whoever
        // started it can see why it ended.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_EQ(resultsIn(out), second) << signal;
    }
}

TEST_F(ExtractResults, AFailedRunLeavesTheEarlierSetAndNothingOfItsOwn) {
    const std::string out = folder.path("out");
    ASSERT_EQ(run(kEnglishResources, folder.path("second"), 1, out), 0);
    // With HOLD_RENAME_FAIL the rename of concepts.tsv is to fail instead of wait, which is the
    // point where the results would be put in place.
    const int status = platform::ChildProcess(
                           {.program = "/bin/sh",
                            .arguments = {"-c", R"("$0" "$@" 2>"$SHOWN")", EXTRACT_PROGRAM, kEnglishResources,
                                          folder.path("first"), out},
                            .environment = {"LD_PRELOAD=" HOLD_RENAME_LIBRARY, "HOLD_RENAME_AT=concepts.tsv",
                                            "HOLD_RENAME_FAIL=1", "ASAN_OPTIONS=verify_asan_link_order=0",
                                            "SHOWN=" + folder.path("shown")}})
                           .wait();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(shown(), HasSubstr("extract: cannot write " + out + ": No space left on device"));
    // Equality covers both halves: the earlier three files are unchanged, and no file of the
    // failed run lies beside them.
    EXPECT_EQ(resultsIn(out), second);
}

TEST_F(Extract, FindsAnOutdirThatTakesNoFilesBeforeTheAnalysis) {
    const std::string file = folder.write("file", "");
    // A file cannot serve as OUTDIR, nor can a path below one; the second gives the system's own
    // reason.
    const std::pair<std::string, std::string> cases[] = {
        {file, "extract: OUTDIR " + file + " is not a folder"},
        {file + "/out", "extract: cannot write " + file + "/out: Not a directory"},
    };
    for (const auto& [results, message] : cases) {
        EXPECT_EQ(runKeepingOutput({kEnglishResources, kReviews, results}), 1) << results;
        EXPECT_THAT(shown(), HasSubstr(message));
        EXPECT_THAT(shown(), Not(HasSubstr("%")));  // no phase had begun
    }
}

TEST_F(Extract, AnswersHelpAndRefusesAWrongCommandLine) {
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(runKeepingOutput({help}), 0) << help;
        EXPECT_THAT(printed(), StartsWith("usage: extract RESOURCES INPUT OUTDIR\n")) << help;
        EXPECT_EQ(shown(), "") << help;
    }
    // --help counts only when it stands alone; with a further argument it is a wrong command line
    // like the others. Such a line gives status 2 and the usage on standard error, while a request
    // for help gives 0 and prints it on standard output.
    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{}, {"--help", "b"}, {"a", "b"}, {"a", "b", "c", "d"}}) {
        EXPECT_EQ(runKeepingOutput(wrong), 2) << wrong.size();
        EXPECT_THAT(shown(), StartsWith("usage: extract RESOURCES INPUT OUTDIR\n"));
        EXPECT_EQ(printed(), "");
    }
}

// ./run answers before it builds anything.
TEST_F(Extract, TheRunScriptAnswersHelpAndRefusesAWrongCommandLine) {
    for (const char* help : {"--help", "-h"}) {
        EXPECT_EQ(runKeepingOutput({help}, RUN_SCRIPT), 0) << help;
        EXPECT_THAT(printed(), StartsWith("usage: ./run [FOLDER]\n")) << help;
        EXPECT_EQ(shown(), "") << help;
    }
    // The script follows the same rule as extract: 2 for a wrong command line, with the usage on
    // standard error.
    EXPECT_EQ(runKeepingOutput({"a", "b"}, RUN_SCRIPT), 2);
    EXPECT_THAT(shown(), StartsWith("usage: ./run [FOLDER]\n"));
}

TEST_F(Extract, FailsWithoutUsableResourcesOrInput) {
    // A command line of the right form whose paths are of no use gives 1, not 2: a missing input,
    // a folder that holds no resources, and a resource file that is not well-formed XML.
    EXPECT_EQ(run(kEnglishResources, folder.path("missing")), 1);
    EXPECT_EQ(run(kReviews, kReviews), 1);
    EXPECT_EQ(run(folder.write("model.xml", "<plexaml"), kReviews), 1);
}

}  // namespace
}  // namespace OVEX::test
