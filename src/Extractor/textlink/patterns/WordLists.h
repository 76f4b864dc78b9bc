#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/strings/Strings.h"
#include "ksift/ksift.h"

namespace OVEX {

/// Whether the pattern language takes `c` to separate words. Asked of every token of a sentence.
inline bool isSeparatorChar(char c) {
    static const ByteSet separators(ksiftblanks());
    return separators.contains(c);
}

/// Replaces `words` by the entry's words, with one blank between them.
const std::string& normalizeListEntry(std::string_view entry, std::string& words);

/// Normalized entries as one alternation of the pattern language. No two alternatives begin with the same
/// word, since only the first of them would be followed: `(new (jersey|york))|newark`.
std::string factorWordList(const std::set<std::string>& entries);

/// The words of `text` and each of its separators, in order.
std::vector<std::string> splitKeepingSeparators(std::string_view text, std::string_view separators);

}  // namespace OVEX
