/*
 * Replaces the macro references in a text, depth first, and keeps the result. A macro expands
 * through the same method one level deeper, and later uses take its kept text. Macros must
 * therefore be in the table before the first expansion. References that name no macro stay in the
 * text, where collectReferences finds them.
 */
#include "Extractor/textlink/patterns/PtnExpansable.h"

#include "Extractor/textlink/patterns/MacroTable.h"
#include "Extractor/textlink/patterns/WordLists.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kReferenceEnds = "*? <>.;,|/(){}\\\t\n";

/// Apostrophes become blanks, and the blanks that the pattern language would reject go.
std::string tidyBlanks(std::string_view text) {
    std::string tidy;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != ' ' && text[i] != '\'') {
            tidy += text[i];
        } else if (i + 1 == text.size() || !containsChar("| ')", text[i + 1])) {
            tidy += ' ';
        }
    }
    return tidy;
}

ExpansionError endlessExpansion(const std::string& reference) {
    return ExpansionError("TLA macro \"" + reference.substr(1) + "\" expands without end");
}

}  // namespace

PtnExpansable::PtnExpansable(const MacroTable& macros, std::string_view text)
    : macros_(&macros), rawText_(macros.joinNames(text)) {}

const std::string& PtnExpansable::expand(int depth) const {
    if (expandedText_) return *expandedText_;
    std::string text;
    for (const std::string& token :
         splitKeepingSeparators(macros_->joinReferences(rawText_), kReferenceEnds)) {
        const PtnExpansable* macro = token.starts_with('$') ? macros_->findMacro(token) : nullptr;
        if (!macro) {
            text += token;
            continue;
        }
        // The result is stored only at the end, so a macro that leads back to itself finds none
        // and nests until it is stopped here.
        if (depth == kMaxDepth) throw endlessExpansion(token);
        const std::string& expanded = macro->expand(depth + 1);
        text += expanded;
        // A kept expansion counts again at each use: 1000 bytes used three times add 3000 to the
        // total.
        if (text.size() > kMaxExpandedSize || macros_->countExpanded(expanded.size()) > kMaxExpandedTotal)
            throw endlessExpansion(token);
    }
    return expandedText_.emplace(tidyBlanks(text));
}

void PtnExpansable::collectReferences(std::set<std::string>& names) const {
    for (const std::string& token : splitKeepingSeparators(getExpandedText(), kReferenceEnds)) {
        if (token.starts_with('$')) names.insert(token.substr(1));
    }
}

}  // namespace OVEX
