#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace OVEX {

/// What a thread's scratch text may keep from one use to the next. A thread that met a long word lets
/// the room go, or it would hold a copy of that word for as long as the thread lives.
inline constexpr std::size_t kKeptScratchBytes = 64 * 1024;

inline void releaseIfLong(std::string& scratch) {
    if (scratch.capacity() > kKeptScratchBytes) std::string().swap(scratch);
}

/// Appends `part`. A long part gets room for the short ones that follow it as well: grown by doubling,
/// the text would take twice its size, and hold two copies of it while it moves.
inline void appendWithRoom(std::string& text, std::string_view part) {
    if (part.size() > kKeptScratchBytes && text.capacity() < text.size() + part.size())
        text.reserve(text.size() + part.size() + kKeptScratchBytes);
    text += part;
}

}  // namespace OVEX
