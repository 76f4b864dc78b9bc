#pragma once

#include <cstddef>

namespace OVEX {

/// What the threads of a pass write often gets lines of its own, so that it does not slow down those who
/// only read what lies next to it.
inline constexpr std::size_t kCacheLineSize = 64;

}  // namespace OVEX
