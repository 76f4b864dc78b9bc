#include "plexaml/xml/TargetEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/Unicode.h"

namespace OVEX {
namespace {

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
/// What a document's markup, numbers and words are made of. Backslash and tilde are left out, since some
/// Japanese and Korean code pages put their currency signs and overline there.
constexpr std::string_view kMarkup =
    "\t\n\r !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}";

// Control bytes are left to the converter: some encodings swap them, or shift with them.
template <class Text>
bool isPrintableAscii(Text text) {
    return std::all_of(text.begin(), text.end(),
                       [](auto c) { return c >= kFirstPrintable && c <= kLastPrintable; });
}

/// Runs an ICU conversion into `out`, a second time if the first guess at the size was too low.
template <class String, class Convert>
void convertInto(String& out, std::size_t guess, Convert convert) {
    out.resize(guess);
    for (UErrorCode status = U_BUFFER_OVERFLOW_ERROR; status == U_BUFFER_OVERFLOW_ERROR;) {
        status = U_ZERO_ERROR;
        out.resize(convert(out.data(), static_cast<std::int32_t>(out.size()), &status));
    }
}

/// Whether each character of the markup is the same single byte in the encoding, both ways.
bool holdsMarkupAsItself(UConverter* converter) {
    for (const char c : kMarkup) {
        const char16_t unit = static_cast<unsigned char>(c);
        char bytes[8];
        char16_t units[4];
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t byteCount = ucnv_fromUChars(converter, bytes, sizeof bytes, &unit, 1, &status);
        const std::int32_t unitCount = ucnv_toUChars(converter, units, 4, &c, 1, &status);
        if (U_FAILURE(status) || byteCount != 1 || bytes[0] != c || unitCount != 1 || units[0] != unit)
            return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<TargetEncoding> TargetEncoding::open(const std::string& name) {
    if (name.empty()) return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUConverterPointer converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status) || !converter.isValid() || !holdsMarkupAsItself(converter.getAlias()))
        return nullptr;
    return std::unique_ptr<TargetEncoding>(new TargetEncoding(converter.orphan()));
}

TargetEncoding::TargetEncoding(UConverter* converter) : converter_(converter) {
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setSubstString(converter, u"?", 1, &status);

    std::string printable;
    for (char c = kFirstPrintable; c <= kLastPrintable; ++c) printable += c;
    extendsAscii_ = decode(printable) == widenToUtf16(printable);
}

bool TargetEncoding::isPlain(std::string_view text) const { return extendsAscii_ && isPrintableAscii(text); }

std::u16string TargetEncoding::decode(std::string_view text) {
    std::u16string out;
    convertInto(out, text.size(), [&](char16_t* buffer, std::int32_t room, UErrorCode* status) {
        return ucnv_toUChars(converter_.getAlias(), buffer, room, text.data(),
                             static_cast<std::int32_t>(text.size()), status);
    });
    return out;
}

void TargetEncoding::encode(std::u16string_view text, std::string& out) {
    if (extendsAscii_ && isPrintableAscii(text)) {
        out.resize(text.size());
        std::transform(text.begin(), text.end(), out.begin(),
                       [](char16_t c) { return static_cast<char>(c); });
        return;
    }
    convertInto(out, 2 * text.size(), [&](char* buffer, std::int32_t room, UErrorCode* status) {
        return ucnv_fromUChars(converter_.getAlias(), buffer, room, text.data(),
                               static_cast<std::int32_t>(text.size()), status);
    });
    out.resize(std::strlen(out.c_str()));
}

}  // namespace OVEX
