#include "Extractor/textlink/patterns/VariableWords.h"

#include "Extractor/textlink/patterns/WordLists.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

// More than a sentence has room for. Each word nests the factored pattern deeper.
constexpr int kMaxWordsPerEntry = 200;

/// Folds as the matcher does, or "New York" and "new jersey" would be rival alternatives.
void fold(std::string_view text, std::string& folded) {
    normalizeListEntry(text, folded);
    for (char& c : folded) c = toAsciiLower(c);
}

}  // namespace

VariableWords::VariableWords(const std::map<std::string, Variable>& variables) {
    std::set<std::string> entries;
    std::string folded;
    for (const auto& [name, variable] : variables) {
        for (const std::string& words : variable.words) {
            fold(words, folded);
            if (folded.empty() || countWords(folded) > kMaxWordsPerEntry) continue;
            variableByWords_.emplace(folded, name);
            entries.insert(folded);
        }
    }
    matcher_.addPattern("pattern",
                        Pattern(0, noMacros_, "set 0", "pattern", '(' + factorWordList(entries) + ')'));
}

std::string_view VariableWords::findVariableOfWords(std::string_view text) const {
    thread_local std::string folded;
    fold(text, folded);
    const auto found = variableByWords_.find(folded);
    return found == variableByWords_.end() ? std::string_view() : found->second;
}

}  // namespace OVEX
