#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace OVEX {

inline constexpr unsigned kMachineCodePage = 0;
inline constexpr unsigned kUtf8CodePage = 65001;

bool isAscii(std::string_view text);

/// Where the first byte above 127 lies at or after `from`; the text's size when there is none.
inline std::size_t skipAscii(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    for (std::uint64_t block = 0; from + sizeof block <= text.size(); from += sizeof block) {
        std::memcpy(&block, text.data() + from, sizeof block);
        if ((block & kHighBits) != 0) break;
    }
    while (from < text.size() && static_cast<unsigned char>(text[from]) < 0x80) ++from;
    return from;
}

bool isValidUtf8(std::string_view text);

/// Malformed input becomes U+FFFD.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

/// Both give the converted length with its terminator, or 0 and an unchanged `out` when the text is
/// empty or not valid. A character that the code page lacks becomes "?".
int multiByteToWide(const std::string& text, std::wstring& out, unsigned codePage);
int wideToMultiByte(const std::wstring& text, std::string& out, unsigned codePage);

/// Unit by unit, for names and numbers: a unit above 255 becomes "@".
std::string narrowFromUtf16(std::u16string_view text);
/// The same for a zero-terminated text, which may be null.
std::string utf16BytesToString(const char16_t* text);
/// Byte by byte.
std::u16string widenToUtf16(std::string_view text);

std::u16string intToUtf16String(int value);
int u16StringToInt(std::u16string_view text);

}  // namespace OVEX
