/*
 * Builds lookup tables that classify, fold and strip accents from single bytes. The encoding name
 * selects one of two code pages; the constructor then applies the ASCII ranges and those of that
 * page to the tables. Afterwards each query is one array access.
 */
#include "common/encoding/CharClassTable.h"

#include <initializer_list>
#include <numeric>

#include "common/encoding/EncodingConverter.h"
#include "common/strings/Strings.h"

// Stored terms were classified and folded by these ranges, so they stay whole: "×" is an upper-case letter.
namespace OVEX {
namespace {

// Both ends are included. A single value such as {0x8A} covers one byte, since `last` defaults to
// `first`.
struct ByteRange {
    int first;
    int last = first;
};

/// The bytes of `lower` are the lower case of those that start at `upper`.
struct CasePair {
    ByteRange lower;
    int upper;
};

struct CodePage {
    std::initializer_list<ByteRange> letters;
    std::initializer_list<ByteRange> upperCase;
    std::initializer_list<ByteRange> vowels;
    std::initializer_list<CasePair> cases;
};

// clang-format off
constexpr CodePage kAscii = {
    .letters = {{'A', 'Z'}, {'a', 'z'}},
    .upperCase = {{'A', 'Z'}},
    .vowels = {{'a'}, {'e'}, {'i'}, {'o'}, {'u'}, {'y'}},
    .cases = {{{'a', 'z'}, 'A'}},
};

// The pair maps bytes 0x20 apart, such as 0xE9 and 0xC9. The letters 0xDE, 0xDF, 0xFE and 0xFF are
// in no pair and so fold to themselves.
constexpr CodePage kWestern = {
    .letters = {{0xC0, 0xFF}},
    .upperCase = {{0xC0, 0xDD}},
    .vowels = {{0xE0, 0xE6}, {0xE8, 0xEF}},
    .cases = {{{0xE0, 0xFD}, 0xC0}},
};

// The distance between the cases varies here, 0x10 for 0x9A but 0x14 for 0xB9, hence the separate
// pairs.
constexpr CodePage kCentralEuropean = {
    .letters = {{0x8A}, {0x8C, 0x8F}, {0x9A}, {0x9C, 0x9F}, {0xA3}, {0xA5}, {0xAA}, {0xAF}, {0xB3},
                {0xB9, 0xBA}, {0xBC}, {0xBE, 0xFF}},
    .upperCase = {{0x8A}, {0x8C, 0x8F}, {0xA3}, {0xA5}, {0xAA}, {0xAF}, {0xBC}, {0xC0, 0xDD}},
    .vowels = {{0xA5}, {0xAF}, {0xB9}, {0xCA}, {0xCC}, {0xD5}, {0xD9}, {0xDB}, {0xE0, 0xE6}, {0xE8, 0xEF},
               {0xF5}, {0xF9}, {0xFB}},
    .cases = {{{0x9A}, 0x8A}, {{0x9C, 0x9F}, 0x8C}, {{0xB3}, 0xA3}, {{0xB9}, 0xA5}, {{0xBA}, 0xAA},
              {{0xBE}, 0xBC}, {{0xBF}, 0xAF}, {{0xE0, 0xFE}, 0xC0}},
};
// clang-format on

struct Accented {
    ByteRange bytes;
    char plain;
};

// The same in both code pages.
constexpr Accented kAccented[] = {
    {{0xC0, 0xC5}, 'A'}, {{0xC7}, 'C'},       {{0xC8, 0xCB}, 'E'}, {{0xCC, 0xCF}, 'I'},
    {{0xD1}, 'N'},       {{0xD2, 0xD6}, 'O'}, {{0xD9, 0xDC}, 'U'}, {{0xDD}, 'Y'},
    {{0xE0, 0xE5}, 'a'}, {{0xE7}, 'c'},       {{0xE8, 0xEB}, 'e'}, {{0xEC, 0xEF}, 'i'},
    {{0xF1}, 'n'},       {{0xF2, 0xF6}, 'o'}, {{0xF9, 0xFC}, 'u'}, {{0xFD}, 'y'},
};

// By the converter's name, as the text was converted: every alias of the two code pages counts.
EncodingId charsetOf(std::string_view encodingName) {
    // Any encoding that isn't central European, UTF-8 included, gets the western table.
    return isCentralEuropean(encodingName) ? kEncodingWindows1250 : kEncodingWindows1252;
}

}  // namespace

const CharClassTable& CharClassTable::instance() {
    // Built on the first call; a later change of the default encoding doesn't alter it.
    static const CharClassTable table(defaultEncoding());
    return table;
}

CharClassTable::CharClassTable(std::string_view encodingName) : charset_(charsetOf(encodingName)) {
    const auto mark = [this](std::initializer_list<ByteRange> ranges, Class added) {
        for (const ByteRange& range : ranges) {
            // Classes add up: 'A' becomes 1 + 4 = 5 and 'e' 1 + 8 = 9. The counter is an int
            // because an unsigned char would wrap at 0xFF and the loop would not end.
            for (int byte = range.first; byte <= range.last; ++byte) classes_[byte] |= added;
        }
    };
    // Each byte first maps to itself, so those without a pair or accent stay unchanged. This must
    // precede the loops that overwrite entries.
    for (ByteMap* map : {&upper_, &lower_, &unaccented_}) std::iota(map->begin(), map->end(), 0);

    mark({{'0', '9'}}, kDigit);
    for (const CodePage* page : {&kAscii, charset_ == kEncodingWindows1250 ? &kCentralEuropean : &kWestern}) {
        mark(page->letters, kLetter);
        mark(page->upperCase, kUpperCase);
        mark(page->vowels, kVowel);
        for (const CasePair& pair : page->cases) {
            // Both counters advance together: 0xE9 is 9 past 0xE0, so its upper case is 0xC0 + 9 =
            // 0xC9.
            for (int lower = pair.lower.first, upper = pair.upper; lower <= pair.lower.last;
                 ++lower, ++upper) {
                upper_[lower] = static_cast<char>(upper);
                lower_[upper] = static_cast<char>(lower);
            }
        }
    }
    // Case is kept: 0xC9 becomes 'E' and 0xE9 becomes 'e'.
    for (const auto& [bytes, plain] : kAccented) {
        for (int byte = bytes.first; byte <= bytes.last; ++byte) unaccented_[byte] = plain;
    }
}

}  // namespace OVEX
