#pragma once

#include <cstddef>

// What the program's global operator new hands out, counted. A program that links `test_heap` has its
// operator new replaced throughout, so it is a test program of its own. The counts are the C library
// allocator's: a sanitizer's run time replaces operator new or rounds sizes its own way, and such a
// program is not built with one.

namespace OVEX::test::heap {

/// Bytes held now, as the allocator rounds them.
std::size_t held();
/// The most bytes held at once since the last resetPeak().
std::size_t peak();
/// Starts the peak from what is held now.
void resetPeak();
/// The largest single request since the last resetLargest().
std::size_t largest();
void resetLargest();
/// Requests of `size` bytes or more throw std::bad_alloc from now on; refuseNone() ends that.
void refuseFrom(std::size_t size);
void refuseNone();

}  // namespace OVEX::test::heap
