/*
 * Converts text between encodings through ICU, with UTF-16 as the pivot between two converters. A
 * conversion picks its pair of converters, some cached as members and opened at first use, others
 * opened for that one call, and hands them to convert() or convertAroundAscii(), which both end in
 * appendConverted(). That function resets the pair before it starts, so the cached converters
 * carry nothing from one text into the next. The name of the default encoding comes from a list
 * file and is kept for the life of the process.
 */
#include "common/encoding/EncodingConverter.h"

#include <array>
#include <cstdint>
#include <new>

#include <unicode/ucnv.h>

#include "common/encoding/Unicode.h"
#include "common/files/TextFiles.h"
#include "common/messages/Messages.h"
#include "common/strings/Strings.h"
#include "platform/Process.h"

namespace OVEX {
namespace {

// Without the environment variable the path is that of a file in the root directory.
std::string defaultEncodingPath() {
    const auto sharedData = platform::environmentVariable("ALLUSERSPROFILE");
    return (sharedData ? *sharedData + "/Corvane/Plexa/Murexa/18.2" : "") + "/default_encoding.txt";
}

bool namesUtf8(std::string_view name) { return equalsNoCase(name, kUtf8Name); }

// Other aliases of Shift-JIS still work, but go through open() instead of the cached converter.
bool namesShiftJis(std::string_view name) {
    return equalsNoCase(name, kShiftJisName) || equalsNoCase(name, "shift-jis");
}

// Only for the encodings of nearly all texts: in UTF-16 or ISO-2022, seven-bit bytes are not ASCII.
bool staysTheSame(std::string_view encodingName, std::string_view text) {
    return (namesUtf8(encodingName) || equalsNoCase(encodingName, kDefaultEncodingName)) && isAscii(text);
}

/// Appends the conversion of `text` to `out`, starting both converters afresh.
void appendConverted(UConverter* from, UConverter* to, std::string_view text, std::string& out) {
    // convertAroundAscii() passes an empty run whenever its text ends in ASCII.
    if (text.empty()) return;
    std::array<UChar, 1024> pivot;
    // Both pivot pointers outlive a round of the loop: after an overflow the pivot can still hold
    // UTF-16 units that were read from the source but not yet written.
    UChar* pivotSource = pivot.data();
    UChar* pivotTarget = pivot.data();
    const char* source = text.data();
    std::size_t length = out.size();
    UErrorCode status = U_ZERO_ERROR;
    // Only the first round resets the converters. Later ones go on from where `source` and the
    // pivot stand, so a reset there would lose pending characters. An error other than overflow
    // also ends the loop, and what was written until then is kept.
    for (bool first = true; first || status == U_BUFFER_OVERFLOW_ERROR; first = false) {
        // Each round adds the same room again. 100 euro signs in windows-1252 are 100 bytes but
        // need 300 in UTF-8: the rounds offer 116, 232 and 348 bytes, so the third one finishes.
        out.resize(out.size() + text.size() + 16);
        // Growing `out` may move its buffer, so the target is worked out anew from the count of
        // bytes written.
        char* target = out.data() + length;
        status = U_ZERO_ERROR;
        ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, text.data() + text.size(),
                       pivot.data(), &pivotSource, &pivotTarget, pivot.data() + pivot.size(), first, true,
                       &status);
        length = target - out.data();
    }
    out.resize(length);
}

std::string convert(UConverter* from, UConverter* to, std::string_view text) {
    std::string converted;
    appendConverted(from, to, text, converted);
    return converted;
}

/// Whether `to` writes one byte for each character, and the same byte for each ASCII one. Such an
/// encoding keeps no state between characters.
bool keepsAscii(UConverter* utf8, UConverter* to) {
    // A single-byte encoding can still move ASCII characters, as EBCDIC does, so all 128 of them
    // are converted and compared as well.
    if (ucnv_getMaxCharSize(to) != 1) return false;
    std::string ascii(128, '\0');
    for (std::size_t byte = 0; byte < ascii.size(); ++byte) ascii[byte] = static_cast<char>(byte);
    return convert(utf8, to, ascii) == ascii;
}

/// The same as convert(), for a UTF-8 text and a `to` that keeps ASCII: in UTF-8 an ASCII byte is
/// always a character of its own, so the runs of them are copied and only what lies between them
/// is converted.
std::string convertAroundAscii(UConverter* utf8, UConverter* to, std::string_view text) {
    std::string converted;
    converted.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        // With "abcéd" and windows-1252, the first round copies three bytes and converts the two
        // of "é" into one. The second copies "d" and has nothing left to convert. A run takes in
        // every neighbouring byte from 0x80 up, so a character is never cut in two.
        const std::size_t high = skipAscii(text, at);
        converted.append(text, at, high - at);
        at = high;
        while (at < text.size() && static_cast<unsigned char>(text[at]) >= 0x80) ++at;
        appendConverted(utf8, to, text.substr(high, at - high), converted);
    }
    return converted;
}

constexpr int kConversionProblem = 1191;
constexpr char kSource[] = "common/EncodingConverter";

/// What a document's markup, numbers and words are made of. Backslash and tilde are left out, since some
/// Japanese and Korean code pages put their currency signs and overline there.
constexpr std::string_view kMarkup =
    "\t\n\r !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[]^_`abcdefghijklmnopqrstuvwxyz{|}";

}  // namespace

// Each call converts one character as a whole text, so signatures and escapes count too: UTF-16
// fails by its byte count, EBCDIC by the value of its byte.
bool holdsMarkupAsItself(UConverter* converter) {
    for (const char c : kMarkup) {
        const char16_t unit = static_cast<unsigned char>(c);
        char bytes[8];
        char16_t units[4];
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t byteCount = ucnv_fromUChars(converter, bytes, sizeof bytes, &unit, 1, &status);
        const std::int32_t unitCount = ucnv_toUChars(converter, units, 4, &c, 1, &status);
        // One check of `status` serves both calls, since ICU functions do nothing once it holds a
        // failure.
        if (U_FAILURE(status) || byteCount != 1 || bytes[0] != c || unitCount != 1 || units[0] != unit)
            return false;
    }
    return true;
}

std::string readDefaultEncoding() {
    std::vector<std::string> lines;
    readListFile(defaultEncodingPath(), lines, true);
    return lines.empty() ? kDefaultEncodingName : lines.front();
}

const std::string& defaultEncoding() {
    // A change to the file takes effect only in a new process.
    static const std::string name = readDefaultEncoding();
    return name;
}

const std::string& checkedDefaultEncoding() {
    // The test runs once and its result is kept, while the throw stands outside the initializer.
    // So every call throws for an unsuitable encoding, without opening a converter again.
    static const bool holdsMarkup = holdsMarkupAsItself(EncodingConverter::open(defaultEncoding()).get());
    if (!holdsMarkup) {
        throw engineError(kConversionProblem, kSource,
                          ": the default encoding '" + defaultEncoding() + "' of " + defaultEncodingPath() +
                              " does not hold ASCII as itself");
    }
    return defaultEncoding();
}

std::string EncodingConverter::toUtf8(std::string_view encodingName, std::string_view text) {
    if (staysTheSame(encodingName, text)) return std::string(text);
    // The name is not taken literally here. On a machine set to windows-1250, byte 0xE8 of a text
    // labelled "windows-1252" becomes "č", not "è". The alias "cp1252" does not match and goes to
    // open(), which reads it as windows-1252 proper.
    if (equalsNoCase(encodingName, kDefaultEncodingName)) return convert(machineDefault(), utf8(), text);
    if (namesShiftJis(encodingName)) return convert(shiftJis(), utf8(), text);
    return convert(open(encodingName).get(), utf8(), text);
}

std::string EncodingConverter::fromShiftJis(std::string_view encodingName, std::string_view text) {
    // The converter from open() is a temporary that lives until the end of the full expression,
    // and so until convert() has returned. Splitting the statement would leave a dangling pointer.
    return convert(shiftJis(), namesUtf8(encodingName) ? utf8() : open(encodingName).get(), text);
}

std::string EncodingConverter::toShiftJis(std::string_view encodingName, std::string_view text) {
    return convert(namesUtf8(encodingName) ? utf8() : open(encodingName).get(), shiftJis(), text);
}

std::string EncodingConverter::toDefault(std::string_view encodingName, std::string_view text) {
    if (staysTheSame(encodingName, text)) return std::string(text);
    // The shortcut needs both sides: UTF-8 input, where ASCII bytes stand alone, and a default
    // encoding that writes them unchanged.
    if (namesUtf8(encodingName) && defaultKeepsAscii())
        return convertAroundAscii(utf8(), machineDefault(), text);
    // Unlike in toUtf8(), the name "windows-1252" means that very encoding here.
    return convert(namesUtf8(encodingName) ? utf8() : open(encodingName).get(), machineDefault(), text);
}

std::string EncodingConverter::utf8ToDefault(std::string_view text) { return toDefault(kUtf8Name, text); }

void EncodingConverter::Closer::operator()(UConverter* converter) const { ucnv_close(converter); }

EncodingConverter::Converter EncodingConverter::open(std::string_view name) {
    // Tries the name, then windows-1252, so the result is never null. The status is fresh for each
    // candidate because a failure left in it would stop the second attempt.
    for (const std::string_view candidate : {name, std::string_view(kDefaultEncodingName)}) {
        if (candidate.empty()) continue;
        UErrorCode status = U_ZERO_ERROR;
        if (Converter converter{ucnv_open(std::string(candidate).c_str(), &status)}) return converter;
    }
    throw std::bad_alloc();
}

EncodingConverter::Converter EncodingConverter::openWithBlanks(std::string_view name) {
    Converter converter = open(name);
    UErrorCode status = U_ZERO_ERROR;
    // Replaces ICU's own substitution character. Converters that come straight from open() keep
    // theirs.
    ucnv_setSubstChars(converter.get(), " ", 1, &status);
    return converter;
}

UConverter* EncodingConverter::utf8() {
    if (!utf8_) utf8_ = open(kUtf8Name);
    return utf8_.get();
}

UConverter* EncodingConverter::machineDefault() {
    if (!default_) default_ = openWithBlanks(defaultName_.empty() ? defaultEncoding() : defaultName_);
    return default_.get();
}

bool EncodingConverter::defaultKeepsAscii() {
    // The optional tells "not tested yet" from "no", so the 128-character test runs at most once
    // per object.
    if (!defaultKeepsAscii_) defaultKeepsAscii_ = keepsAscii(utf8(), machineDefault());
    return *defaultKeepsAscii_;
}

UConverter* EncodingConverter::shiftJis() {
    if (!shiftJis_) shiftJis_ = openWithBlanks(kShiftJisName);
    return shiftJis_.get();
}

std::string converterName(std::string_view encodingName) {
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getName(EncodingConverter::open(encodingName).get(), &status);
    return U_SUCCESS(status) && name ? name : "";
}

bool isCentralEuropean(std::string_view encodingName) {
    // Comparing ICU's names catches aliases such as "cp1250". An unknown name yields that of
    // windows-1252 and so gives false.
    const std::string name = converterName(encodingName);
    return name == converterName("windows-1250") || name == converterName("iso-8859-2");
}

std::string defaultToUtf8(std::string_view text) {
    // Each call makes its own converters unless the text is ASCII, so a caller with many texts
    // does better to keep one EncodingConverter.
    return EncodingConverter().toUtf8(kDefaultEncodingName, text);
}

std::string utf8ToDefault(std::string_view text) { return EncodingConverter().utf8ToDefault(text); }

}  // namespace OVEX
