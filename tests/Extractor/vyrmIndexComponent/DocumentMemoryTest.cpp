// Its own program, because it replaces the global operator new.
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include <gmock/gmock.h>

#include "Extractor/vyrmIndexComponent/record/CandidateTally.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "vyrcore/VyrmConcept.h"

namespace {

std::atomic<std::size_t> largestAllocation = 0;

}  // namespace

void* operator new(std::size_t size) {
    std::size_t largest = largestAllocation.load(std::memory_order_relaxed);
    while (size > largest && !largestAllocation.compare_exchange_weak(largest, size)) {
    }
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace OVEX::test {
namespace {

// A long text that names a few candidates over and over holds each of them once, not each occurrence.
TEST(DocumentMemory, ACandidateMetOverAndOverIsHeldOnce) {
    VyrmConcept terms[3];
    CandidateTally tallies[3];
    Document document;
    for (int pass = 0; pass < 2; ++pass) {
        document.reset(pass + 1, "", 1, "doc", "", 0);
        largestAllocation = 0;
        for (int occurrence = 0; occurrence < 1'000'000; ++occurrence)
            document.addCandidateOccurrence(&terms[occurrence % 3], tallies[occurrence % 3], false);
        EXPECT_LT(largestAllocation.load(), 64U << 10);
        EXPECT_THAT(document.takeCandidates(),
                    testing::UnorderedElementsAre(&terms[0], &terms[1], &terms[2]));
    }
    for (const CandidateTally& tally : tallies) EXPECT_EQ(tally.documents, 2);
    EXPECT_TRUE(document.takeCandidates().empty());
}

}  // namespace
}  // namespace OVEX::test
