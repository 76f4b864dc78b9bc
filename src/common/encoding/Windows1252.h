#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// The linguistic tables are windows-1252 bytes, while the source that spells them is UTF-8.
namespace OVEX {

/// The code point of a byte. The five unassigned bytes keep their own value.
constexpr char16_t windows1252CodePoint(unsigned char byte) {
    constexpr std::u16string_view kFrom0x80 = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
    return byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : byte;
}

namespace detail {

/// Takes one character off the front of well-formed UTF-8.
constexpr char takeWindows1252(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
    unsigned codePoint = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t i = 1; i < length; ++i) codePoint = codePoint << 6 | (utf8.at(i) & 0x3F);
    utf8.remove_prefix(length);

    if (codePoint <= 0xFF) return static_cast<char>(codePoint);
    for (unsigned char byte = 0x80; byte < 0xA0; ++byte) {
        if (windows1252CodePoint(byte) == codePoint) return static_cast<char>(byte);
    }
    throw std::invalid_argument("the literal holds a character that windows-1252 lacks");
}

template <std::size_t Capacity>
struct Windows1252Literal {
    consteval Windows1252Literal(const char (&literal)[Capacity]) {
        for (std::string_view rest(literal, Capacity - 1); !rest.empty();)
            bytes[size++] = takeWindows1252(rest);
    }

    char bytes[Capacity] = {};
    std::size_t size = 0;
};

}  // namespace detail

/// `"été"_w` is the three windows-1252 bytes of that word, made at compile time and zero-terminated.
template <detail::Windows1252Literal Literal>
constexpr std::string_view operator""_w() {
    return {Literal.bytes, Literal.size};
}

/// The same at run time, for a source text that is not a literal where it is used.
inline std::string windows1252(std::string_view utf8) {
    std::string bytes;
    while (!utf8.empty()) bytes += detail::takeWindows1252(utf8);
    return bytes;
}

}  // namespace OVEX
