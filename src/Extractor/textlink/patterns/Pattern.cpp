/*
 * Cuts a pattern's raw text, its macros not yet replaced, into numbered parts; macros must be in
 * the table by then, as each part's type is looked up here.
 */
#include "Extractor/textlink/patterns/Pattern.h"

#include "Extractor/textlink/patterns/MacroTable.h"

namespace OVEX {
namespace {

/// Cuts at the blanks and line ends that stand outside every group.
std::vector<std::string> cutIntoParts(std::string_view text) {
    std::vector<std::string> parts(1);
    int depth = 0;
    for (const char c : text) {
        depth += (c == '(') - (c == ')');
        // "$a (b c)? $d" gives "$a", "(b c)" and "$d": the blank inside the group is met at depth
        // 1 and kept.
        if (depth == 0 && (c == ' ' || c == '\n')) {
            parts.emplace_back();
        } else if (c != '?' && c != '\t' && c != '\r') {
            parts.back() += c;
        }
    }
    // Runs of blanks leave empty parts, which would shift the numbers.
    std::erase(parts, "");
    return parts;
}

}  // namespace

Pattern::Pattern(unsigned order, const MacroTable& macros, std::string setName, std::string name,
                 std::string_view text)
    : PtnExpansable(macros, text), name_(std::move(name)), setName_(std::move(setName)), order_(order) {
    for (const std::string& part : cutIntoParts(getRawText())) {
        parts_.push_back({part, macros.getMacroTypeId(part)});
    }
}

}  // namespace OVEX
