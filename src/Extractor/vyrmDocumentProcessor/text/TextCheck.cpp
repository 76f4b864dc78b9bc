/*
 * Classifies a text by tests in a fixed order, of which the first that applies decides. Length and
 * runs of high bytes are always tested; foreign bytes and signs of German only with the filter on.
 */
#include "Extractor/vyrmDocumentProcessor/text/TextCheck.h"

#include <algorithm>
#include <initializer_list>

#include "common/encoding/Unicode.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

bool isHighByte(unsigned char byte) { return byte > 192; }

bool hasRunOfHighBytes(std::string_view text) {
    constexpr std::size_t kWindow = 19;
    constexpr int kMostHighBytes = 15;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Most texts are mostly ASCII, and a run can only start at a high byte.
        at = skipAscii(text, at);
        if (at == text.size()) break;
        if (!isHighByte(text[at])) continue;
        const std::string_view window = text.substr(at, kWindow);
        // At least 16 of the 19 bytes must be above 192, so fewer than 16 bytes at the end of the
        // text never count as a run.
        if (std::count_if(window.begin(), window.end(), isHighByte) > kMostHighBytes) return true;
    }
    return false;
}

auto countPresent(std::string_view text, std::initializer_list<std::string_view> parts) {
    // Counts the parts that occur, not their occurrences: " und " found ten times is still one.
    return std::count_if(parts.begin(), parts.end(),
                         [&](std::string_view part) { return contains(text, part); });
}

}  // namespace

DocumentError checkDocumentText(std::string_view text, int minimumLength, bool germanFilter) {
    // The signed size keeps a negative minimum from turning into a huge unsigned number.
    if (std::ssize(text) < minimumLength) return kDocumentTooShort;
    if (hasRunOfHighBytes(text)) return kDocumentBinary;
    if (!germanFilter) return kDocumentValid;
    if (countPresent(text, {"Ò"_w, "Ó"_w, "Ô"_w}) == 3 || contains(text, "þ"_w)) return kDocumentForeignBytes;
    const bool german =
        countPresent(text, {"ä"_w, "ö"_w, "ü"_w}) >= 2 && countPresent(text, {" das ", " und ", " zu "}) >= 2;
    return german ? kDocumentGerman : kDocumentValid;
}

}  // namespace OVEX
