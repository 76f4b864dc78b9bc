#pragma once

#include <cstddef>
#include <string>

namespace OVEX {

/// What a thread's scratch text may keep from one use to the next. A thread that met a long word lets
/// the room go, or it would hold a copy of that word for as long as the thread lives.
inline constexpr std::size_t kKeptScratchBytes = 64 * 1024;

inline void releaseIfLong(std::string& scratch) {
    if (scratch.capacity() > kKeptScratchBytes) std::string().swap(scratch);
}

}  // namespace OVEX
