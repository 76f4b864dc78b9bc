#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/encoding/Encodings.h"

namespace OVEX {

/// Classes and case of single bytes, in the western or the central-European code page.
/// Immutable. In a loop, hold on to the reference that `instance` gives.
class CharClassTable {
public:
    /// The table of the machine's default encoding.
    static const CharClassTable& instance();

    explicit CharClassTable(std::string_view encodingName);

    /// `kEncodingWindows1250` or `kEncodingWindows1252`.
    EncodingId charset() const { return charset_; }

    bool isAlphaNumeric(unsigned char byte) const { return is(byte, kLetter | kDigit); }
    bool isUpperCase(unsigned char byte) const { return is(byte, kUpperCase); }
    bool isLetter(unsigned char byte) const { return is(byte, kLetter); }
    bool isDigit(unsigned char byte) const { return is(byte, kDigit); }
    /// Only lower-case letters are vowels.
    bool isVowel(unsigned char byte) const { return is(byte, kVowel); }

    char toUpper(unsigned char byte) const { return upper_[byte]; }
    char toLower(unsigned char byte) const { return lower_[byte]; }
    char stripAccent(unsigned char byte) const { return unaccented_[byte]; }

    void toLowerString(std::string& text) const {
        for (char& byte : text) byte = toLower(byte);
    }

private:
    enum Class : std::uint8_t { kLetter = 1, kDigit = 2, kUpperCase = 4, kVowel = 8 };
    using ByteMap = std::array<char, 256>;

    bool is(unsigned char byte, int classes) const { return (classes_[byte] & classes) != 0; }

    EncodingId charset_;
    std::array<std::uint8_t, 256> classes_{};
    ByteMap upper_{};
    ByteMap lower_{};
    ByteMap unaccented_{};
};

inline bool endsWithPluralLetter(std::string_view word) {
    return word.ends_with('s') || word.ends_with('x') || word.ends_with('y');
}

}  // namespace OVEX
