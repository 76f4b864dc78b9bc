/*
 * These byte-wise helpers keep no state between calls. The trimming functions and splitFields
 * return views, which live only as long as the caller's text, while splitString and splitWords
 * return copies. Other functions here build on trimLeft, splitString and replaceAll, so a change
 * to their edge cases spreads.
 */
#include "common/strings/Strings.h"

#include <algorithm>
#include <climits>

namespace OVEX {

std::string toLowerCopy(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = toAsciiLower(c);
    return lower;
}

void toUpperInPlace(std::string& text) {
    for (char& c : text) c = toAsciiUpper(c);
}

int stringToInt(std::string_view text) {
    text = trimLeft(text, " \t\n\v\f\r");
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    // The negative limit is one larger, since INT_MIN has no positive counterpart in int. Capping
    // after each digit keeps the 64-bit product from overflowing, however long the number is.
    const std::int64_t limit = negative ? -std::int64_t{INT_MIN} : INT_MAX;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (!isAsciiDigit(c)) break;
        magnitude = std::min(magnitude * 10 + (c - '0'), limit);
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

bool stringToBool(std::string_view text) { return !text.empty() && containsChar("tTyY1", text.front()); }

std::string_view trimLeft(std::string_view text, std::string_view set) {
    // When each byte is in the set the search gives npos, on which substr would throw; the minimum
    // makes it the end of the text.
    return text.substr(std::min(text.find_first_not_of(set), text.size()));
}

std::string_view trimRight(std::string_view text, std::string_view set) {
    // With nothing to keep, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(set) + 1);
}

std::string_view trim(std::string_view text, std::string_view set) {
    return trimLeft(trimRight(text, set), set);
}

std::string_view trimWhitespace(std::string_view text) { return trim(text, " \t\n"); }

void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // An empty `from` would match everywhere without moving on, so it counts as not found.
    std::size_t at = from.empty() ? text.npos : text.find(from);
    if (at == text.npos) return;

    std::string replaced;
    std::size_t copied = 0;
    for (; at != text.npos; at = text.find(from, copied)) {
        // The search resumes after the match in the old text: "aaa" with "aa" replaced by "b"
        // gives "ba".
        replaced.append(text, copied, at - copied).append(to);
        copied = at + from.size();
    }
    text = std::move(replaced.append(text, copied));
}

std::vector<std::string> splitString(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> pieces;
    for (text = trimLeft(text, delimiters); !text.empty(); text = trimLeft(text, delimiters)) {
        // Drops from the view as many bytes as the piece just stored has.
        text.remove_prefix(pieces.emplace_back(text.substr(0, text.find_first_of(delimiters))).size());
    }
    return pieces;
}

std::vector<std::string_view> splitFields(std::string_view text, char delimiter) {
    std::vector<std::string_view> fields;
    fields.reserve(static_cast<std::size_t>(std::ranges::count(text, delimiter)) + 1);
    for (std::size_t end = 0; (end = text.find(delimiter)) != text.npos; text.remove_prefix(end + 1)) {
        fields.push_back(text.substr(0, end));
    }
    // What follows the last delimiter is a field even when empty: "a,,b," gives four, and empty
    // text gives one, on which splitLines relies.
    fields.push_back(text);
    return fields;
}

std::vector<std::string> splitWords(char separator, std::string_view text, std::size_t maxWords) {
    // The braces make a string of these two characters; parentheses would mean a count and a
    // character.
    std::vector<std::string> words = splitString(text, std::string{separator, '\n'});
    words.resize(std::min(words.size(), maxWords));
    return words;
}

int countWords(std::string_view text) {
    int count = 1;
    for (std::size_t i = 1; i < text.size(); ++i) count += text[i - 1] == ' ' && text[i] != ' ';
    return count;
}

int spaceAfterApostrophes(std::string_view text, std::string& out) {
    std::string spaced;
    // Existing blanks go first so that none is doubled: "l'avion d' or" becomes "l'avion d'or",
    // then "l' avion d' or".
    const int count = removeSpaceAfterApostrophes(text, spaced);
    if (count == 0) return 0;
    replaceAll(spaced, "'", "' ");
    out = std::move(spaced);
    return count;
}

int removeSpaceAfterApostrophes(std::string_view text, std::string& out) {
    const auto count = std::ranges::count(text, '\'');
    if (count == 0) return 0;
    std::string joined(text);
    replaceAll(joined, "' ", "'");
    out = std::move(joined);
    return static_cast<int>(count);
}

}  // namespace OVEX
