// Its own program, because it makes operator new refuse large requests.
#include "ExtractionTest.h"
#include "support/CountedHeap.h"

namespace OVEX::test {
namespace {

// The list of all candidates is larger than what sorting them needs beside it: when it can't be had,
// the caller hears so, and the threads that sort are not even started.
TEST_F(ExtractionTest, ListingCandidatesWithoutMemoryFailsToTheCaller) {
    constexpr std::size_t kForms = 30'000;
    for (std::size_t count = 0; count < kForms; ++count)
        dico().findCandidate("form " + std::to_string(count), kNoTypeId, 1);
    const ExtractedConceptsManager& candidates = dico().getExtractedConcepts();
    ASSERT_EQ(candidates.getConcepts(2).size(), kForms);

    heap::refuseFrom(kForms * sizeof(VyrmConcept*));
    EXPECT_THROW(candidates.getConcepts(2), std::bad_alloc);
    heap::refuseNone();
}

}  // namespace
}  // namespace OVEX::test
