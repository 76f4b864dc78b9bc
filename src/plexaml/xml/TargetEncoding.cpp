/*
 * Converts strings between UTF-16 and the encoding of a document through an ICU converter. open
 * checks the name and the encoding before it builds an object, and the constructor then tests
 * whether printable ASCII keeps its byte values. That result, extendsAscii_, lets encode copy
 * plain text without ICU; other text goes through convertInto, which finds the buffer size.
 */
#include "plexaml/xml/TargetEncoding.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Unicode.h"

namespace OVEX {
namespace {

constexpr char kFirstPrintable = ' ';
constexpr char kLastPrintable = '~';
// Control bytes are left to the converter: some encodings swap them, or shift with them.
template <class Text>
bool isPrintableAscii(Text text) {
    // Where char is signed, a byte such as 0xE9 is negative and fails the first comparison; where
    // it is unsigned, it fails the second.
    return std::all_of(text.begin(), text.end(),
                       [](auto c) { return c >= kFirstPrintable && c <= kLastPrintable; });
}

/// Runs an ICU conversion into `out`, a second time if the first guess at the size was too low.
template <class String, class Convert>
void convertInto(String& out, std::size_t guess, Convert convert) {
    out.resize(guess);
    for (UErrorCode status = U_BUFFER_OVERFLOW_ERROR; status == U_BUFFER_OVERFLOW_ERROR;) {
        // ICU does nothing when handed a failure status, so the overflow must be cleared before a
        // pass. On overflow ICU returns the length it needs: with a guess of 4 for a result of 6,
        // the first pass resizes to 6 and the second fits.
        status = U_ZERO_ERROR;
        out.resize(convert(out.data(), static_cast<std::int32_t>(out.size()), &status));
    }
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
    // An encoding that reads byte 0x5C as a yen sign fails this test, and encode then sends all
    // its text through ICU.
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
    // The plain path above needs no such cut, since a zero is not printable.
    out.resize(std::strlen(out.c_str()));
}

}  // namespace OVEX
