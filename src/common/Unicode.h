#pragma once

#include <string>
#include <string_view>

namespace OVEX {

inline constexpr unsigned kMachineCodePage = 0;
inline constexpr unsigned kUtf8CodePage = 65001;

bool isAscii(std::string_view text);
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
