#pragma once

#include <cstdint>
#include <string>

namespace OVEX {

/// A field of a date or a time, with a zero in front of a single digit.
inline std::string twoDigits(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return digits.size() < 2 ? '0' + digits : digits;
}

}  // namespace OVEX
