/*
 * Prepares word lists for the pattern language. Entries are first brought to single blanks between
 * words, since factorWordList() splits them at blanks and groups them by first word. It then calls
 * itself on what follows each first word, so the brackets nest as deep as the longest shared
 * beginnings need.
 */
#include "Extractor/textlink/patterns/WordLists.h"

#include <map>

#include "common/strings/Strings.h"
#include "common/words/Tokenizer.h"
#include "ksift/ksift.h"

namespace OVEX {
namespace {

std::pair<std::string_view, std::string_view> splitFirstWord(std::string_view text) {
    const std::size_t blank = text.find(' ');
    if (blank == text.npos) return {text, {}};
    return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

// `entry` must not be a view of `words`, which is cleared before the entry is read.
const std::string& normalizeListEntry(std::string_view entry, std::string& words) {
    words.clear();
    for (const char c : entry) {
        if (!isSeparatorChar(c)) {
            words += c;
        } else if (!words.empty() && words.back() != ' ') {
            words += ' ';
        }
    }
    if (words.ends_with(' ')) words.pop_back();
    return words;
}

std::string factorWordList(const std::set<std::string>& entries) {
    std::map<std::string_view, std::set<std::string>> restsByFirstWord;
    for (const std::string& entry : entries) {
        const auto [firstWord, rest] = splitFirstWord(entry);
        // An entry of one word leaves an empty rest, which records that the word may stand alone.
        restsByFirstWord[firstWord].emplace(rest);
    }

    std::string alternation;
    for (auto& [firstWord, rests] : restsByFirstWord) {
        if (!alternation.empty()) alternation += '|';
        // Taken out before the recursion, which would otherwise get an empty entry. "new", "new
        // jersey" and "new york" give `(new (jersey|york)?)`; without "new" the question mark is
        // missing.
        const bool standsAlone = rests.erase("") > 0;
        if (rests.empty()) {
            alternation += firstWord;
        } else {
            alternation.append("(").append(firstWord).append(" (").append(factorWordList(rests));
            alternation += standsAlone ? ")?)" : "))";
        }
    }
    return alternation;
}

std::vector<std::string> splitKeepingSeparators(std::string_view text, std::string_view separators) {
    Tokenizer tokenizer(separators);
    tokenizer.setText(text);
    std::vector<std::string> tokens;
    for (std::string token; tokenizer.nextToken(token) != kEndOfText;) tokens.push_back(token);
    return tokens;
}

}  // namespace OVEX
