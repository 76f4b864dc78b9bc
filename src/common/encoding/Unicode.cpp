/*
 * Tests text for ASCII and for valid UTF-8, and converts between UTF-8, UTF-16, wide strings and
 * code pages. Real conversions go through ICU, and those for code pages open a converter on each
 * call, so no state is shared. The narrowing and widening functions copy unit by unit instead, and
 * the number conversions build on them.
 */
#include "common/encoding/Unicode.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <unicode/localpointer.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include "common/encoding/EncodingConverter.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

// Code page 1250 opens "windows-1250". A failure is left in `status` for the caller to test before
// it uses the converter.
icu::LocalUConverterPointer openCodePage(unsigned codePage, UErrorCode& status) {
    const std::string name = codePage == kMachineCodePage ? defaultEncoding()
                             : codePage == kUtf8CodePage  ? kUtf8Name
                                                          : "windows-" + std::to_string(codePage);
    return icu::LocalUConverterPointer(ucnv_open(name.c_str(), &status));
}

// ICU counts in signed 32-bit integers; the cap keeps a larger size from turning negative.
std::int32_t icuLength(std::size_t size) {
    return static_cast<std::int32_t>(std::min<std::size_t>(size, INT32_MAX));
}

}  // namespace

bool isAscii(std::string_view text) {
    std::uint64_t bits = 0;
    for (std::uint64_t block = 0; text.size() >= sizeof block; text.remove_prefix(sizeof block)) {
        std::memcpy(&block, text.data(), sizeof block);
        // The bits are gathered and tested once at the end. A byte such as 0xE9 leaves its top bit
        // set in `bits`, whatever its place in the block.
        bits |= block;
    }
    for (const unsigned char byte : text) bits |= byte;
    return (bits & 0x8080808080808080) == 0;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        UChar32 codePoint = 0;
        // Advances `i` past one character and sets a negative code point for an ill-formed
        // sequence, overlong forms and surrogates included.
        U8_NEXT(text, i, text.size(), codePoint);
        if (codePoint < 0) return false;
    }
    return true;
}

std::u16string utf8ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8({text.data(), icuLength(text.size())});
    return {units.getBuffer(), static_cast<std::size_t>(units.length())};
}

std::string utf16ToUtf8(std::u16string_view text) {
    std::string bytes;
    // This constructor borrows the caller's buffer without copying it; `false` says that no
    // terminator need follow.
    icu::UnicodeString(false, text.data(), icuLength(text.size())).toUTF8String(bytes);
    return bytes;
}

int multiByteToWide(const std::string& text, std::wstring& out, unsigned codePage) {
    UErrorCode status = U_ZERO_ERROR;
    const auto converter = openCodePage(codePage, status);
    if (U_FAILURE(status) || text.empty()) return 0;
    // By default ICU would put U+FFFD for malformed bytes. Stopping makes them an error, which
    // returns 0 before `out` is touched.
    ucnv_setToUCallBack(converter.getAlias(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const icu::UnicodeString units(text.data(), icuLength(text.size()), converter.getAlias(), status);
    if (U_FAILURE(status)) return 0;

    out.clear();
    // Steps by code point, so U+1F600, two units in UTF-16, becomes one element. That takes a
    // 32-bit wchar_t.
    for (std::int32_t i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        out += static_cast<wchar_t>(units.char32At(i));
    return icuLength(out.size() + 1);
}

int wideToMultiByte(const std::wstring& text, std::string& out, unsigned codePage) {
    UErrorCode status = U_ZERO_ERROR;
    const auto converter = openCodePage(codePage, status);
    if (U_FAILURE(status) || text.empty()) return 0;
    ucnv_setSubstChars(converter.getAlias(), "?", 1, &status);

    icu::UnicodeString units;
    for (const wchar_t codePoint : text) units.append(static_cast<UChar32>(codePoint));
    // Room for the worst case, so one pass is enough; `length` then tells how much was used.
    std::string bytes(
        UCNV_GET_MAX_BYTES_FOR_STRING(units.length(), ucnv_getMaxCharSize(converter.getAlias())), 0);
    const std::int32_t length =
        units.extract(bytes.data(), icuLength(bytes.size()), converter.getAlias(), status);
    if (U_FAILURE(status)) return 0;
    out.assign(bytes, 0, length);
    return length + 1;
}

std::string narrowFromUtf16(std::u16string_view text) {
    std::string bytes(text.size(), 0);
    // A surrogate pair is two units and gives "@@".
    std::ranges::transform(text, bytes.begin(),
                           [](char16_t unit) { return unit < 256 ? static_cast<char>(unit) : '@'; });
    return bytes;
}

std::string utf16BytesToString(const char16_t* text) { return text ? narrowFromUtf16(text) : ""; }

std::u16string widenToUtf16(std::string_view text) {
    std::u16string units(text.size(), 0);
    // The unsigned parameter keeps byte 0xE9 at U+00E9; a signed char would be extended to 0xFFE9.
    std::ranges::transform(text, units.begin(), [](unsigned char byte) { return byte; });
    return units;
}

std::u16string intToUtf16String(int value) { return widenToUtf16(std::to_string(value)); }

int u16StringToInt(std::u16string_view text) { return stringToInt(narrowFromUtf16(text)); }

}  // namespace OVEX
