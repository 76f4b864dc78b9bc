// The shipped libraries side by side in one process, on the examples.

#include <future>
#include <latch>
#include <map>
#include <memory>

#include <gmock/gmock.h>

#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"
#include "hosts/server/Component.h"
#include "nodes/NodeDriver.h"
#include "platform/FileSystem.h"
#include "support/RecordingCallback.h"
#include "support/TempFolder.h"
#include "vyrcore/IVyrMine.h"
#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmIndexedRelationsIterator.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX::test {
namespace {

using testing::Contains;
using testing::Key;
using testing::Not;
using Texts = std::vector<std::string>;

constexpr const char* kEnglishResources = ENGLISH_RESOURCES;
constexpr const char* kCategoryModel = OVEX_SOURCE_DIR "/examples/categories.xml";

// Lists the review folder through the dirlister node, asking for contents instead of path names. A
// failed run is recorded by EXPECT_EQ, which doesn't stop the test, so callers check how many
// texts they got.
Texts readReviews() {
    NodeDriver lister("dirlister", {.settings = {{"path", OVEX_SOURCE_DIR "/examples/reviews"},
                                                 {"text_file", "true"},
                                                 {"encoding", "utf-8"},
                                                 {"outpuAsPathnameOnly", "false"},
                                                 {"path_field", "path"},
                                                 {"text_field", "text"}}});
    const NodeRun run = lister.run();
    EXPECT_EQ(run.status, kVantoextOk);
    Texts texts;
    // Field 1 is the text, after the path in field 0; std::get throws if it holds anything but a
    // string.
    for (const hosts::Record& record : run.records) texts.push_back(std::get<std::string>(record.at(1)));
    return texts;
}

struct Findings {
    /// From each lead term to its type and its number of occurrences, as in "Room 3".
    std::map<std::string, std::string> concepts;
    int textLinks = 0;

    // Compares concepts, types, counts and the link total at once, which is how the thread test
    // spots any difference between runs.
    bool operator==(const Findings&) const = default;
};

Findings findingsOf(IVyrMine& engine) {
    Findings findings;
    for (const std::unique_ptr<IVyrmConceptIterator> leads{engine.createLeadTermsIterator()};
         leads->hasMore();) {
        const VyrmConcept& lead = *leads->next();
        // Lead terms with no counted occurrence are left out, so a key in the map means that the
        // term was found.
        if (lead.getIdxGroupedCounter() == 0) continue;
        findings.concepts[lead.getForm()] =
            lead.getTypeName() + (" " + std::to_string(lead.getIdxGroupedCounter()));
    }
    for (const std::unique_ptr<IVyrmIndexedRelationsIterator> links{engine.createIndexedRelationsIterator()};
         links->hasMore();) {
        // Adds up occurrences, not distinct links: two links met 3 and 1 times give 4.
        findings.textLinks += links->next()->getNbOcc();
    }
    return findings;
}

// Each call has its own work folder, callback and engine, so calls share no object made here and
// can run on two threads. The engine is declared last and so destroyed first, while the callback
// and folder it uses still exist. The findings are read after indexing because they come from the
// indexed counters and relations.
Findings extract(const Texts& texts) {
    const TempFolder work;
    RecordingCallback callback;
    const std::unique_ptr<IVyrMine> engine{VyrMineFactory::createVyrMine(callback, 0)};
    engine->setWorkDir(work.path() + "/");
    engine->loadNativeResources(kEnglishResources, kEnglishResources, "");
    for (const std::string& text : texts) engine->addText(text);
    engine->extractDocuments();
    engine->group();
    engine->indexDocuments(false);
    return findingsOf(*engine);
}

/// For each text, the names of its categories.
Texts score(const Texts& texts) {
    // The position of the next text to hand out. readRecord holds it by reference, so it must live
    // as long as the component pulls records.
    auto unread = texts.begin();
    hosts::DataFlow flow;
    flow.libraryPath = COMPONENT_PATH;
    flow.settings = {{"text", "text"}};
    for (const char* category : {"Topic/Room", "Topic/Food", "Praise", "Complaint/Staff"}) {
        // The same key is added once per category, so the settings must stay a list that allows
        // duplicates.
        flow.settings.push_back({"selected_categories", category});
    }
    flow.model = platform::readFile(kCategoryModel).value();
    flow.inputFields = {{"text", WQZQ_940::FieldInfo::STORAGE_STRING}};
    // The component pulls its input through this: each call gives one text as a one-field record,
    // matching inputFields, and false marks the end.
    flow.readRecord = [&](hosts::Record& record) {
        if (unread == texts.end()) return false;
        record = {*unread++};
        return true;
    };

    // The order of these declarations matters: the component is destroyed before the host and the
    // library it was made from.
    const hosts::ComponentLibrary library(flow.libraryPath);
    hosts::ServerHost host(flow);
    hosts::Component component(library, host);
    // Field i of this list describes value i of each row, which is how a value is traced back to
    // its category name below.
    const auto& fields = component.configure();
    component.begin();
    Texts scores;
    for (hosts::Record row; component.nextRow(row);) {
        Texts categories;
        for (std::size_t field = 0; field < row.size(); ++field) {
            // A category that applies holds "T" in its own field. A text with none gives an empty
            // string, so the scores still line up with the texts.
            if (row[field] == hosts::Value("T")) categories.push_back(fields[field].GetFieldName());
        }
        scores.push_back(join(categories, " "));
    }
    component.end();
    return scores;
}

// Takes the same texts through all three libraries: the folder reader, the extractor and the
// scoring component.
TEST(System, ReadsAFolderExtractsFromItAndScoresIt) {
    const Texts reviews = readReviews();
    // Stops here on a wrong count, because the scores are looked up by position further down, as
    // far as 11.
    ASSERT_EQ(reviews.size(), 12U);

    const Findings findings = extract(reviews);
    const std::pair<std::string, std::string> expected[] = {
        {"cold", "Negative 3"},
        {"double room", "Room 1"},
        {"london", "Location 1"},
        {"clean", "Positive 2"},   // Once as its synonym "spotless".
        {"2024/03/03", "Date 2"},  // Written in two ways.
        {std::string(windows1252("café")), "Unknown 1"},
    };
    // Other concepts may turn up as well; only these must be there with exactly this type and
    // count.
    EXPECT_THAT(findings.concepts, testing::IsSupersetOf(expected));
    EXPECT_GT(findings.textLinks, 0);

    const Texts scores = score(reviews);
    ASSERT_EQ(scores.size(), reviews.size());
    EXPECT_EQ(scores[0], "Topic/Room Praise");
    EXPECT_EQ(scores[1], "Topic/Food Complaint/Staff");
    EXPECT_EQ(scores[6], "Topic/Room") << "it is the shower that is cold, not the receptionist";
    EXPECT_EQ(scores[7], "");
    EXPECT_EQ(scores[11], "Topic/Food Complaint/Staff");
}

// Each set of texts is first extracted alone, and those findings are the yardstick for the runs
// side by side.
TEST(System, TwoEnginesOnTwoThreadsDoNotDisturbEachOther) {
    const Texts reviews = readReviews();
    const Texts others{"The rude waiter dropped a bicycle pump in Paris.", "An excellent breakfast for $12."};
    const Findings ofReviews = extract(reviews);
    const Findings ofOthers = extract(others);
    // These two checks make sure that the sets differ: a "bicycle pump" among the reviews'
    // findings could then only have come from the other engine.
    ASSERT_THAT(ofOthers.concepts, Contains(Key("bicycle pump")));
    ASSERT_THAT(ofReviews.concepts, Not(Contains(Key("bicycle pump"))));

    constexpr int kRounds = 10;
    // Counts both threads in, so that neither begins its rounds before the other is ready.
    std::latch start(2);
    const auto repeat = [&](const Texts& texts, const Findings& alone) {
        start.arrive_and_wait();
        // Each round builds and destroys an engine, so loading and clean-up overlap between the
        // threads as well as extraction.
        for (int round = 0; round < kRounds; ++round) EXPECT_EQ(extract(texts), alone);
    };
    // std::launch::async is needed: a deferred task would start only at get(), and the call below
    // would wait at the latch for ever.
    auto other = std::async(std::launch::async, [&] { repeat(others, ofOthers); });
    repeat(reviews, ofReviews);
    // Waits for the other thread, and rethrows here whatever exception ended it.
    other.get();
}

}  // namespace
}  // namespace OVEX::test
