#pragma once

#include <cstddef>

namespace OVEX {

/// What the threads of a pass write often gets lines of its own, so that it does not slow down those who
/// only read what lies next to it; and so does what they all read at every token.
inline constexpr std::size_t kCacheLineSize = 64;

}  // namespace OVEX
