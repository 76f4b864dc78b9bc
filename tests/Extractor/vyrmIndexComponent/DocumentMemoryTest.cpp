// Its own program, because it counts what operator new hands out.
#include <gmock/gmock.h>

#include "Extractor/vyrmIndexComponent/record/CandidateTally.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "support/CountedHeap.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX::test {
namespace {

// A long text that names a few candidates over and over holds each of them once, not each occurrence.
TEST(DocumentMemory, ACandidateMetOverAndOverIsHeldOnce) {
    VyrmConcept terms[3];
    CandidateTally tallies[3];
    Document document;
    for (int pass = 0; pass < 2; ++pass) {
        document.reset(pass + 1, "", 1, "doc", "", 0);
        heap::resetLargest();
        for (int occurrence = 0; occurrence < 1'000'000; ++occurrence)
            document.addCandidateOccurrence(&terms[occurrence % 3], tallies[occurrence % 3], false);
        EXPECT_LT(heap::largest(), 64U << 10);
        EXPECT_THAT(document.takeCandidates(),
                    testing::UnorderedElementsAre(&terms[0], &terms[1], &terms[2]));
    }
    for (const CandidateTally& tally : tallies) EXPECT_EQ(tally.documents, 2);
    EXPECT_TRUE(document.takeCandidates().empty());
}

}  // namespace
}  // namespace OVEX::test
