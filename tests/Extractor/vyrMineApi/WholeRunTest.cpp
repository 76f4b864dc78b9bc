// The same resources and documents through every way that the engine can run.

#include <gmock/gmock.h>
#include <omp.h>

#include "common/files/TextFiles.h"
#include "common/messages/Reporting.h"
#include "support/ModelBuilder.h"
#include "support/TestEngine.h"

namespace OVEX::test {
namespace {

using testing::ElementsAre;

// The counts in expectResults and the expected number of output lines are multiples of this
// number. Those in expectResults are written out, so they have to change with it.
constexpr int kCopies = 40;
// The model names the type by this id twice, once to declare it and once to give it its terms, and
// the two must agree.
constexpr int kOpinionTypeId = 1000;
constexpr const char* kPattern = "$Unknown is $Opinion";
// The slots count the elements of kPattern: $1 is the $Unknown and $3 the $Opinion, while the word
// between them, $2, is left out.
constexpr const char* kOutput = "$1\t#1\t$3\t#3";

struct Way {
    explicit Way(const std::tuple<bool, bool, int>& values) {
        // The order here must be that of the generators in INSTANTIATE_TEST_SUITE_P. The first two
        // values are both bool, so a swap would compile and go unnoticed.
        std::tie(fromModel, onePass, threads) = values;
    }

    bool fromModel;
    bool onePass;
    int threads;
};

// SetUp loads the same knowledge either from native files or from a model and adds the same
// documents. The expected results are therefore one fixed list, whatever the way.
class WholeRun : public testing::TestWithParam<std::tuple<bool, bool, int>> {
protected:
    ~WholeRun() override { omp_set_num_threads(defaultThreads_); }

    void SetUp() override {
        engine->setWorkDir(engine.folder.path("out/"));
        way.fromModel ? loadModel() : loadNative();
        // Stops the test if the settings did not lead to the intended number of passes, which
        // would leave one way untested.
        ASSERT_EQ(engine->getResource()->isOneParseSolution(), way.onePass);
        for (int copy = 0; copy < kCopies; ++copy) {
            // Counting from 100 keeps the numbers at three digits, so the order of the names is
            // also the order of the copies.
            const std::string name = "texts/" + std::to_string(100 + copy);
            engine.folder.write(name + "a.txt",
                                "The battery life is great. The screen is poor. The screen is poor.");
            engine.folder.write(name + "b.txt", "The display, the screens, 15% and the screen.");
        }
        engine.folder.write("texts/empty.txt", "");
        engine->addDirectory(engine.folder.path("texts"));
    }

    // Per copy, the first text holds screen twice and the second holds it three times as display,
    // screens and screen: 5 x 40 = 200 occurrences in 80 documents.
    void expectResults() {
        EXPECT_THAT(engine.leadTerms(),
                    ElementsAre("15%/Percent 40 40", "battery life/Unknown 40 40", "great/Opinion 40 40",
                                "poor/Opinion 80 40", "screen/Unknown 200 80"));
        EXPECT_THAT(engine.relations(), ElementsAre("battery life+great 40 40", "screen+poor 80 40"));
    }

    const Way way{GetParam()};
    TestEngine engine;

private:
    void loadNative() {
        omp_set_num_threads(way.threads);
        engine.preferences.setApplyTla(true);
        // In the native setup, fuzzy grouping decides the number of passes: without it one is
        // enough. The model keeps it off and sets ParseSolution instead.
        engine.preferences.setFuzzyGrouping(!way.onePass);
        engine.preferences.setTlaOutputMode("text");
        engine.preferences.setTlaOutputFile("links.txt");
        engine.file("english.add", "the\ts\t0\nis\ts\t0\nand\ts\t0\n").file("english.ptr", "mm\n");
        engine.file("TermTypingConf.txt", "V\tOpinion\topinion\tnone\t1\t0")
            .file("opinion.add", "great\npoor\n");
        // Makes screen the lead term for display. The model says the same by naming screen first
        // in its list of synonyms.
        engine.file("synonymConf.txt", "words.add").file("words.add", "display\tscreen\n");
        engine.file("NonLingEntitiesConf.txt", "Percent\t0\tR\ts")
            .file("RegExp.ini", "[Percent]\nregexp1=[0-9]+%");
        engine.file("ptnmatcher.ini",
                    std::string("[pattern 1]\nname=p\nvalue=") + kPattern + "\noutput=" + kOutput);
        engine.load();
    }

    void loadModel() {
        ModelBuilder b;
        b.parameter("ExtractionSettings", "NbThreads", {std::to_string(way.threads)});
        b.parameter("ExtractionSettings", "ParseSolution", {way.onePass ? "1pass" : "auto"});
        b.parameter("GroupingSettings", "FuzzyGrouping", {"0"});
        b.parameter("IndexationSettings", "ApplyTLA", {"1"});
        b.parameter("IndexationSettings", "TLAOutputMode", {"text"});
        b.parameter("IndexationSettings", "TLAOutputFile", {"links.txt"});
        lexGroup_& words = b.terms("PoS", {});
        for (const char* word : {"the", "is", "and"}) b.term(words, word, 0).setPoses("s");
        b.group(b.service, "DYNAMIC_POS_PATTERNS", "", {{"patterns", {"mm"}}});
        TypeContainer_& types = b.types("", true);
        b.type(types, kUnknownTypeId, "U", "Unknown");
        b.type(types, kOpinionTypeId, "V", "Opinion");
        b.terms("TYPE_TERM", {"great", "poor"}, kEnglish, kOpinionTypeId);
        b.terms("SYNONYM_TERMS", {"screen", "display"});
        b.type(b.types("NONLING"), 5000, "R", "Percent").setPoses("s");
        b.group(b.group(b.service, "NONLINGUISTIC_ENTITIES"), "REGEX", "Percent", {{"regexp1", {"[0-9]+%"}}});
        defGroup_& set = b.group(b.group(b.group(b.service, "TLA"), "PATTERN_SETS"), "PATTERN_SET", "set 1");
        b.group(set, "PATTERN", "p", {{"order", {"1"}}, {"value", {kPattern}}, {"output", {kOutput}}});
        // The model goes through a file and is read back, so writing and reading it are part of
        // what is tested.
        b.model.writeToFile(engine.folder.path("model.xml"));
        engine->loadResourcesFromFile(engine.folder.path("model.xml"));
    }

    // Read when the fixture is constructed, before SetUp can change the thread count, so that the
    // destructor restores the value the test began with.
    int defaultThreads_ = omp_get_max_threads();
};

TEST_P(WholeRun, FindsTheSameTermsAndLinksAndWritesThemInDocumentOrder) {
    engine.run();
    expectResults();
    EXPECT_THAT(engine.callback.texts(1188), ElementsAre(testing::HasSubstr("empty.txt")));

    // Destroys the engine before its output file is read, so that nothing is still waiting to be
    // written. The results above had to be checked first, as they need the engine.
    engine.engine.reset();
    const std::string output = engine.folder.read("out/links.txt");
    const std::vector<std::string_view> lines = splitLines(output);
    // A copy gives three links, all from its first text: one for the battery life and two for the
    // screen.
    ASSERT_EQ(lines.size(), 3U * kCopies) << output;
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_THAT(lines[i], testing::HasSubstr(std::to_string(100 + i / 3) + "a.txt"));
}

/// Throws once, from whichever thread reports that a phase is under way.
struct FailingCallback : RecordingCallback {
    void reportStatus(const StatusMessage& message) override {
        if (message.code == phase && message.percent > 30 && message.percent < 90) {
            // Cleared before the throw, so that the next run with the same callback goes through.
            phase = 0;
            throw std::runtime_error("the caller's own failure");
        }
    }
    int phase = 0;
};

TEST(EngineFailure, ReachesTheCallerFromAnyThreadAndTheEngineRunsAgain) {
    for (const Phase phase : {kPhaseExtraction, kPhaseGrouping, kPhaseIndexing}) {
        FailingCallback callback;
        callback.phase = phase;
        TestEngine engine;
        // Replaces the helper's engine with one that reports to the failing callback. This has to
        // come before the resources are loaded, as they go into the engine in place at that time.
        engine.engine.reset(VyrMineFactory::createVyrMine(callback, 0));
        engine->setWorkDir(engine.folder.path("out/"));
        engine.useTwoPasses();
        engine.file("english.add", "is\ts\t0\n").file("location.add", "rome\n");
        engine.file("ptnmatcher.ini",
                    "[pattern 1]\nname=p\nvalue=$Location is $Unknown\noutput=$1\t#1\t$3\t#3\n");
        engine.load();
        // Enough documents for the progress to pass through the range between 30 and 90 in which
        // the callback throws.
        engine.add(Lines(kCopies, "rome is old"));
        EXPECT_THROW(engine.run(), std::runtime_error) << phase;
        // Expecting exactly 40 shows that the second run counts nothing twice from the one that
        // broke off.
        engine.run();
        EXPECT_THAT(engine.leadTerms(), ElementsAre("old/Unknown 40 40", "rome/Location 40 40")) << phase;
        EXPECT_THAT(engine.relations(), ElementsAre("rome+old 40 40")) << phase;
        engine.engine.reset();
    }
}

// Gives names such as ModelOnePassOn8. GoogleTest requires them to be unique and free of spaces.
std::string nameOf(const testing::TestParamInfo<WholeRun::ParamType>& info) {
    const Way way{info.param};
    return std::string(way.fromModel ? "Model" : "Native") + (way.onePass ? "OnePass" : "TwoPasses") + "On" +
           std::to_string(way.threads);
}

// Two sources, two numbers of passes and two thread counts make 8 ways.
INSTANTIATE_TEST_SUITE_P(Engine, WholeRun,
                         testing::Combine(testing::Bool(), testing::Bool(), testing::Values(1, 8)), nameOf);

}  // namespace
}  // namespace OVEX::test
