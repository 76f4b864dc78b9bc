// The three kinds of table in which the languages state their rules. All comparisons are of exact bytes.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Extractor/inflection/FlexionContext.h"

namespace OVEX {

bool isListed(std::span<const std::string_view> list, std::string_view word);

/// An irregular word and its other number.
struct WordPair {
    std::string_view singular;
    std::string_view plural;
    /// The plural is not taken back to the singular.
    bool oneWay = false;
};

/// Replaces a word of either column by its partner; false when the word is in neither.
bool replaceByPartner(std::span<const WordPair> pairs, std::string& word);

/// What becomes of an ending. The rows of a table are tried in order, and the first that fits is the only
/// one used, so a long ending must come before the shorter ones that it contains.
struct EndingRule {
    std::string_view ending;
    /// One new ending, or several with blanks between them.
    std::string_view replacements;
    /// A further condition on what precedes the ending, which may be nothing.
    bool (*acceptsStem)(std::string_view stem) = nullptr;
};

/// Rewrites the ending by a table whose rows have one replacement each; false when no row fits.
bool rewriteEnding(std::span<const EndingRule> table, std::string& word);

/// The same, with "s" appended to a word that no row fits.
void rewriteEndingOrAppendS(std::span<const EndingRule> table, std::string& word);

/// Appends one form for each replacement of the row that fits; false when none does.
bool appendEndingForms(std::span<const EndingRule> table, std::string_view word, Words& forms);

/// Appends the stem with each of the blank-separated endings.
void appendForms(std::string_view stem, std::string_view endings, Words& forms);

bool endsWithVowel(std::string_view word);
bool hasDigit(std::string_view word);

}  // namespace OVEX
