/*
 * Joins copies of a text; a count of zero or less gives an empty string.
 */
#pragma once

#include <string>
#include <string_view>

namespace OVEX::test {

inline std::string repeated(std::string_view text, int times) {
    std::string all;
    while (times-- > 0) all += text;
    return all;
}

}  // namespace OVEX::test
