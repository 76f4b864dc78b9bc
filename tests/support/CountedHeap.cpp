/*
 * Replaces the global operator new and delete with versions that count on top of malloc and free.
 * Both forms of new pass through one function that can refuse a request, records its size and
 * updates the held and peak bytes; the deletes subtract the same measure. The counters are atomic
 * because threads may allocate at once.
 */
#include "support/CountedHeap.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

std::atomic<std::size_t> heldBytes = 0;
std::atomic<std::size_t> peakBytes = 0;
std::atomic<std::size_t> largestRequest = 0;
std::atomic<std::size_t> refusedFrom = kNoLimit;

// A failed exchange reloads `seen`, so the loop ends once the value is stored or another thread
// has stored one at least as large.
void raise(std::atomic<std::size_t>& most, std::size_t value) {
    for (std::size_t seen = most.load(std::memory_order_relaxed);
         value > seen && !most.compare_exchange_weak(seen, value);) {
    }
}

/// `allocate` gets a size of at least 1.
template <class Allocate>
void* counted(std::size_t size, Allocate allocate) {
    // A refused request throws before it is recorded, so it does not show in largest().
    if (size >= refusedFrom.load(std::memory_order_relaxed)) throw std::bad_alloc();
    raise(largestRequest, size);
    void* const memory = allocate(std::max<std::size_t>(size, 1));
    if (memory == nullptr) throw std::bad_alloc();
    raise(peakBytes, heldBytes += malloc_usable_size(memory));
    return memory;
}

void uncounted(void* memory) noexcept {
    if (memory == nullptr) return;
    heldBytes -= malloc_usable_size(memory);
    std::free(memory);
}

}  // namespace

namespace OVEX::test::heap {

std::size_t held() { return heldBytes; }
std::size_t peak() { return peakBytes; }
void resetPeak() { peakBytes = heldBytes.load(); }
std::size_t largest() { return largestRequest; }
void resetLargest() { largestRequest = 0; }
void refuseFrom(std::size_t size) { refusedFrom = size; }
void refuseNone() { refusedFrom = kNoLimit; }

}  // namespace OVEX::test::heap

void* operator new(std::size_t size) {
    return counted(size, [](std::size_t bytes) { return std::malloc(bytes); });
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    return counted(size, [align](std::size_t bytes) {
        // aligned_alloc wants a multiple of the alignment: 20 bytes at 16 become 32.
        return std::aligned_alloc(align, (bytes + align - 1) / align * align);
    });
}
void operator delete(void* memory) noexcept { uncounted(memory); }
void operator delete(void* memory, std::size_t) noexcept { uncounted(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { uncounted(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { uncounted(memory); }
