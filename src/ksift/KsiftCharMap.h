#pragma once

#include <array>
#include <string_view>

namespace KSIFT {

inline constexpr char kSeparators[] = " ,?;.:!\"'`()\t\r\v\f\n<>[]{}\\/-+@*|";

/// What pattern words and text words both go through before they are compared: separators become blanks
/// and the other bytes are folded.
class KsiftCharMap {
public:
    /// `flags` are KsiftFlags. The machine's default encoding says which bytes are accented letters.
    KsiftCharMap(int flags, std::string_view defaultEncoding);

    char operator[](unsigned char byte) const { return map_[byte]; }

private:
    std::array<char, 256> map_;
};

}  // namespace KSIFT
