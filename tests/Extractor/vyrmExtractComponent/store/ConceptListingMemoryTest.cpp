// Its own program, because it replaces the global operator new.
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

#include "ExtractionTest.h"

namespace {

/// Allocations of this many bytes or more fail.
std::atomic<std::size_t> refusedFrom = std::numeric_limits<std::size_t>::max();

}  // namespace

void* operator new(std::size_t size) {
    if (size >= refusedFrom.load(std::memory_order_relaxed)) throw std::bad_alloc();
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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

    refusedFrom = kForms * sizeof(VyrmConcept*);
    EXPECT_THROW(candidates.getConcepts(2), std::bad_alloc);
    refusedFrom = std::numeric_limits<std::size_t>::max();
}

}  // namespace
}  // namespace OVEX::test
