// The scorer as its callers see it, with the engine behind it. The same tests run against both
// libraries that hold the scorer.

#include <memory>

#include <gmock/gmock.h>

#include "HotelModel.h"
#include "rulegrader/IModelScorer.h"
#include "support/ErrorCode.h"
#include "support/RecordingCallback.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

// Room and Clean lie below Hotel but have lower ids, so id order differs from tree order. NoChef
// holds where no chef is mentioned, so a text that should leave it silent names one.
const std::string kCategories =
    category(5, "Hotel",
             rule("OR", term(2), 50) + category(3, "Room", rule("OR", term(4) + term(1), 30)) +
                 category(4, "Clean",
                          rule("AND", term(6) + rule("NOT", term(7), 41) + rule("OR", type(11), 42), 40))) +
    category(2, "Link", "<descriptors op='AND' scope='TL'>" + term(7) + term(2) + "</descriptors>") +
    category(1, "NoChef", rule("NOT", term(8), 10));

const std::string kParagraphs =
    "<parameters name='DocumentSettings'><param name='TextualUnity'><val v='0'/></param></parameters>";

// Feeds texts or files to one scorer and flattens its results into strings that a test can
// compare. SetUp loads the default model, which a test may replace before its first scoring. walk
// runs a scoring pass over the documents added so far, and paths and scoresOf build on it.
class ModelScorerTest : public testing::Test {
protected:
    void SetUp() override { scorer_->setResourceWithXMLBuffer(hotelModel(kCategories)); }

    /// For each segment, what `describe` says of each of its categories.
    template <typename Describe>
    std::vector<std::string> walk(Describe describe) {
        std::vector<std::string> segments;
        const std::unique_ptr<IVyrmScoredDocumentIterator> documents{scorer_->score(0, false, nullptr)};
        while (documents->hasMore()) {
            // The line is added before its categories are read, so a segment without a match still
            // yields an empty string.
            std::string& line = segments.emplace_back();
            for (auto* categories = documents->next()->getMatchedCategories(); categories->hasMore();) {
                line += (line.empty() ? "" : " ") + describe(*categories->next());
            }
        }
        return segments;
    }

    std::vector<std::string> paths() {
        return walk([](const IMatchedCategory& category) { return category.getPath(); });
    }

    std::string scoresOf(const std::string& text) {
        // Documents stay with the scorer between passes, so without this the text of an earlier
        // call would be scored again. Only the first segment is returned.
        scorer_->clearDocuments();
        scorer_->addText(text);
        return walk([](const IMatchedCategory& category) {
                   return category.getName() + '=' + std::to_string(category.getScore());
               })
            .at(0);
    }

    // Declared before the scorer that is created with it, so that it is constructed first and
    // destroyed last.
    RecordingCallback callback_;
    const std::unique_ptr<IModelScorer> scorer_{ModelScorerFactory::createModelScorer(callback_)};
};

TEST_F(ModelScorerTest, ScoresCategoriesInIdOrder) {
    // In the first text room, suite (a follow term of room) and bathroom make three hits of 1333,
    // so Room gets 3999. NoChef holds without a hit and scores as if it had one. In the third text
    // Clean counts clean and the pool as a place, 2 hits, and Hotel adds its own pool hit to make
    // 3.
    const std::pair<std::string, std::string> cases[] = {
        {"The room, the suite and the bathroom.", "NoChef=1333 Room=3999 Hotel=3999"},
        {"The chef likes the pool and the room.", "Room=1333 Hotel=2666"},
        {"The chef is clean and so is the pool.", "Clean=2666 Hotel=3999"},
        {"The chef is clean, the café is dirty.", ""},
        {"The chef found a dirty pool.", "Link=1250 Hotel=1250"},
        {"The chef was dirty. The pool was not.", "Hotel=1333"},
        {"Nothing that the model knows.", ""},
    };
    for (const auto& [text, scores] : cases) EXPECT_EQ(scoresOf(text), scores) << text;
}

TEST_F(ModelScorerTest, AWordIsTypedByEachDocumentsOwnTextLinks) {
    const std::string opinion =
        category(1, "Opinion", "<descriptors op='AND' scope='TL'>" + term(1) + type(12) + "</descriptors>");
    const std::pair<std::string, std::string> cases[] = {{"2pass", "snug"}, {"1pass", "odd"}};
    for (const auto& [passes, word] : cases) {
        scorer_->setResourceWithXMLBuffer(
            hotelModel(opinion, "<parameters name='ExtractionSettings'><param name='ParseSolution'><val v='" +
                                    passes + "'/></param></parameters>"));
        // The same word is a place after adjoins and an opinion after feels, and only the opinion
        // satisfies the rule. The last check fails if the type learned from the middle text is
        // kept.
        EXPECT_EQ(scoresOf("room adjoins " + word), "") << passes;
        EXPECT_EQ(scoresOf("room feels " + word), "Opinion=1500") << passes;
        EXPECT_EQ(scoresOf("room adjoins " + word), "") << passes;
    }
}

TEST_F(ModelScorerTest, ContributorsAreTheTermsAndThenTheRulesThatHold) {
    const auto contributorsOf = [](const IMatchedCategory& category) {
        std::string text;
        const std::unique_ptr<IContributorsIterator> contributors{category.createContributorsIterator()};
        while (contributors->hasMore()) {
            const IContributor& next = *contributors->next();
            text += next.getKind() == IContributor::kRule
                        ? " #" + std::to_string(next.getId())
                        : ' ' + next.getName() + ':' + std::to_string(next.getCount());
        }
        return text;
    };
    scorer_->addText("The chef has a bathroom, and the bathroom is clean.");

    const auto described = walk([&](const IMatchedCategory& category) {
        // Two calls create two iterators, and equal results show that each starts from the
        // beginning.
        EXPECT_EQ(contributorsOf(category), contributorsOf(category));
        // The star marks a category that holds only through a descendant. Hotel's own rule 50
        // needs a pool, so neither pool nor rule 50 is listed here, while room and dirty appear
        // with a count of 0 from rules that do hold.
        return category.getCode() + (category.isMatchedByOwnDescriptors() ? "" : "*") +
               contributorsOf(category) + ';';
    });
    EXPECT_THAT(described, ElementsAre("K3 room:0 bathroom:2 #30; K4 clean:1 dirty:0 #40 #41 #42; "
                                       "K5* room:0 bathroom:2 clean:1 dirty:0 #30 #40 #41 #42;"));
}

TEST_F(ModelScorerTest, EveryPassReadsFoldersAndListFilesAgain) {
    const TempFolder folder;
    folder.write("docs/a.txt", "The chef is in the pool.");
    const std::string listed = folder.write("b.txt", "The chef is in the room.");
    scorer_->addDirectory(folder.path("docs"));
    scorer_->addListFile(folder.write("list", listed + '\n'));

    // The second pass expects the same paths, so reading a folder or list file does not use it up.
    // Clearing the documents then drops these sources as well.
    EXPECT_THAT(paths(), ElementsAre("Hotel", "Hotel/Room Hotel"));
    EXPECT_THAT(paths(), ElementsAre("Hotel", "Hotel/Room Hotel"));
    scorer_->clearDocuments();
    EXPECT_THAT(paths(), ElementsAre());
}

TEST_F(ModelScorerTest, TheFirstModelsRulesStayInForce) {
    ASSERT_EQ(scoresOf("chef pool"), "Hotel=1500");
    // Scoring has already begun with the first model, so t2 still counts for Hotel and not for
    // Other. A model loaded before the first scoring does replace the one from SetUp, as the next
    // test shows.
    scorer_->setResourceWithXMLBuffer(hotelModel(category(9, "Other", rule("OR", term(2)))));
    EXPECT_EQ(scoresOf("chef pool"), "Hotel=1500");
}

TEST_F(ModelScorerTest, LoadsModelsFromFilesAndEmptyTexts) {
    const TempFolder folder;
    EXPECT_EQ(errorCodeOf([&] { scorer_->setResourceWithXMLFile(folder.path("missing.xml")); }),
              kModelFileError);
    scorer_->setResourceWithXMLFile(
        folder.write("model.xml", hotelModel(category(9, "Other", rule("OR", term(2))))));
    EXPECT_EQ(scoresOf("pool"), "Other=2000");

    const std::unique_ptr<IModelScorer> empty{ModelScorerFactory::createModelScorer(callback_)};
    // An empty buffer is accepted as a model without rules: the text is still exported as a
    // segment, with no match.
    empty->setResourceWithXMLBuffer("");
    empty->addText("pool");
    std::string xml;
    empty->exportResults(0, xml, false);
    EXPECT_THAT(xml, testing::AllOf(HasSubstr("<seg"), testing::Not(HasSubstr("<match"))));
}

TEST_F(ModelScorerTest, ExportsFilesDocumentsSegmentsAndMatches) {
    const TempFolder folder;
    PlexaML callersModel = parsed(hotelModel(kCategories, kParagraphs));
    scorer_->setModel(callersModel);
    scorer_->addText("Nothing.");
    scorer_->addText("Nothing again.");
    const std::string path =
        folder.write("é.txt", "The chef is in the pool.\n\nThe chef has a room, a room.\n");
    scorer_->addDirectory(path);

    std::string xml;
    scorer_->exportResults(0, xml, false);
    EXPECT_FALSE(callersModel.getTextModel()->getIndex());
    EXPECT_THAT(xml, HasSubstr(path));

    const auto index = parsed(xml).getTextModel()->getIndex();
    // The two added texts share the first file entry, and the file read from disk has the second.
    // The ASSERT checks come before the indexing they protect.
    ASSERT_EQ(index->files.size(), 2u);
    ASSERT_EQ(index->files[0]->docs.size(), 2u);
    for (const auto& document : index->files[0]->docs) EXPECT_EQ(document->segments.size(), 1u);

    ASSERT_EQ(index->files[1]->docs.size(), 1u);
    const auto& segments = index->files[1]->docs[0]->segments;
    ASSERT_GE(segments.size(), 2u);
    // The second paragraph names room twice, so category 3 scores 2 × 1333 = 2666 and its first
    // reference is term 1 with 2 occurrences.
    const Match_& room = *segments[1]->matches.at(0);
    EXPECT_EQ(room.getMatchedId(), 3);
    EXPECT_EQ(room.getConfidence(), 2666);
    ASSERT_EQ(room.refs.size(), 2u);
    EXPECT_EQ(room.refs[0]->getID(), 1);
    EXPECT_EQ(room.refs[0]->getLocalOccurrences(), 2);
}

}  // namespace
}  // namespace OVEX
