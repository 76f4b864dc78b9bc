// The layout of vyrmpref.txt. The file has no keys: a value is known by the number of its line.
#pragma once

#include <array>
#include <climits>
#include <cstddef>
#include <string>
#include <string_view>

#include "Extractor/vyrmPrefComponent/PreferenceOptions.h"

namespace OVEX {

enum class LineKind {
    Section,       ///< A heading, which the reader ignores.
    Number,        ///< The number at the start of the line, within the line's range.
    Language,      ///< A number that must be a language.
    LooseFlag,     ///< A number of which any positive value means yes.
    Reserved,      ///< A number, or nothing.
    Word,          ///< The first word of the line.
    Encoding,      ///< A word that names a character set; the option holds its id.
    Text,          ///< All that comes before the comment.
    HostName,      ///< A text that has an error of its own when only the comment is there.
    OptionalText,  ///< A text that may be left out.
};

struct PreferenceLine {
    LineKind kind;
    /// The name of a section, or the comment that follows a value.
    std::string_view caption;
    /// The option, which is either a number or a text; a section has neither.
    int PreferenceOptions::*number = nullptr;
    std::string PreferenceOptions::*text = nullptr;
    int min = INT_MIN;
    int max = INT_MAX;
    int rangeError = 0;
};

/// A file may end before the translation section or before the advanced one.
constexpr std::size_t kLinesBeforeTranslation = 45;
constexpr std::size_t kLinesBeforeAdvanced = 52;
constexpr std::size_t kPreferenceLineCount = 59;

extern const std::array<PreferenceLine, kPreferenceLineCount> kPreferenceLines;

}  // namespace OVEX
