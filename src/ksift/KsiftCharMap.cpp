#include "ksift/KsiftCharMap.h"

#include <span>

#include "common/encoding/EncodingConverter.h"
#include "common/strings/Strings.h"
#include "ksift/ksift.h"

namespace KSIFT {
namespace {

struct Folding {
    char plain;
    std::string_view accented;
};

constexpr Folding kWindows1250[] = {
    {'s', "\x8A\x8C\x9A\x9C\xAA\xBA"},
    {'t', "\x8D\x9D\xDE\xFE"},
    {'z', "\x8E\x8F\x9E\x9F\xAF\xBF"},
    {'l', "\xA3\xB3\xBC\xBE\xC5\xE5"},
    {'a', "\xA5\xB9\xC1\xC2\xC3\xC4\xE1\xE2\xE3\xE4"},
    {'r', "\xC0\xD8\xE0\xF8"},
    {'c', "\xC6\xC7\xC8\xE6\xE7\xE8"},
    {'e', "\xC9\xCA\xCB\xCC\xE9\xEA\xEB\xEC"},
    {'i', "\xCD\xCE\xED\xEE"},
    {'d', "\xCF\xD0\xEF\xF0"},
    {'n', "\xD1\xD2\xF1\xF2"},
    {'o', "\xD3\xD4\xD5\xD6\xF3\xF4\xF5\xF6"},
    {'u', "\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC"},
    {'y', "\xDD\xFD"},
};

constexpr Folding kWindows1252[] = {
    {'A', "\xC0\xC1\xC2\xC3\xC4\xC5"},
    {'C', "\xC7"},
    {'E', "\xC8\xC9\xCA\xCB"},
    {'I', "\xCC\xCD\xCE\xCF"},
    {'D', "\xD0"},
    {'N', "\xD1"},
    {'O', "\xD2\xD3\xD4\xD5\xD6"},
    {'0', "\xD8\xF8"},  // the slashed O, in both cases, folds to the digit
    {'U', "\xD9\xDA\xDB\xDC"},
    {'Y', "\xDD\xFD\xFF"},
    {'a', "\xE0\xE1\xE2\xE3\xE4\xE5"},
    {'c', "\xE7"},
    {'e', "\xE8\xE9\xEA\xEB"},
    {'i', "\xEC\xED\xEE\xEF"},
    {'n', "\xF1"},
    {'o', "\xF2\xF3\xF4\xF5\xF6"},
    {'u', "\xF9\xFA\xFB\xFC"},
};

std::span<const Folding> foldingsOf(std::string_view encoding) {
    if (OVEX::isCentralEuropean(encoding)) return kWindows1250;
    return kWindows1252;
}

char foldAccent(char byte, std::span<const Folding> foldings) {
    for (const Folding& folding : foldings) {
        if (OVEX::containsChar(folding.accented, byte)) return folding.plain;
    }
    return byte;
}

}  // namespace

KsiftCharMap::KsiftCharMap(int flags, std::string_view defaultEncoding) {
    const bool foldsAccents = flags == kKsiftFoldAccents || flags == kKsiftFoldAccentsAndCase;
    const bool foldsCase = flags != kKsiftExactBytes && flags != kKsiftFoldAccents;
    const auto foldings = foldingsOf(defaultEncoding);
    for (std::size_t index = 0; index < map_.size(); ++index) {
        char byte = static_cast<char>(index);
        if (foldsAccents) byte = foldAccent(byte, foldings);
        if (foldsCase) byte = OVEX::toAsciiLower(byte);
        map_[index] = OVEX::containsChar(kSeparators, byte) ? ' ' : byte;
    }
}

}  // namespace KSIFT
