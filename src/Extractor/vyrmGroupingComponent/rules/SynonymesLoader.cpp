/*
 * Turns the synonym lines of a resource into a flat list of terms. load() hands each line to the
 * virtual addRule() and reports those that get a negative answer. SynonymesForced parses the line,
 * keeps the rule only when its left side is anchored at both ends, and appends the bare term and
 * then its target.
 */
#include "Extractor/vyrmGroupingComponent/rules/SynonymesLoader.h"

#include "common/messages/Reporting.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

/// The term of a whole-term rule.
std::optional<std::string_view> withoutAnchors(std::string_view text) {
    // The anchors may not share a blank: "^ $" has 3 characters and passes both tests below, but 3
    // - 4 would wrap around in the unsigned length and yield "$".
    if (text.size() <= kStartAnchor.size() + kEndAnchor.size()) return std::nullopt;
    if (!text.starts_with(kStartAnchor) || !text.ends_with(kEndAnchor)) return std::nullopt;
    // "^ new york $" has 12 characters, so 8 are taken from position 2: "new york".
    return text.substr(kStartAnchor.size(), text.size() - kStartAnchor.size() - kEndAnchor.size());
}

}  // namespace

std::optional<SynonymRuleText> parseSynonymRule(std::string_view line) {
    const std::vector<std::string_view> sides = splitFields(line, '\t');
    if (sides.size() != 2) return std::nullopt;

    SynonymRuleText rule{trim(sides[0], " "), trim(sides[1], " ")};
    for (const std::string_view side : {rule.left, rule.target}) {
        if (side.empty() || side == "^" || side == "$") return std::nullopt;
    }
    if (rule.left.starts_with('*') || rule.left.starts_with('-') || rule.target == "!") return std::nullopt;

    rule.protectedTarget = rule.target.starts_with('!');
    // A lone "!" was refused above, so something is left after this.
    if (rule.protectedTarget) rule.target.remove_prefix(1);
    return rule;
}

void SynonymesLoader::load(IVyrmResource& resource) {
    std::vector<std::string> lines;
    resource.getSynonymTerms(lines);
    for (const std::string& line : lines) {
        if (addRule(line) >= 0) continue;
        reportMessage(resource.getCallback(), kSynonymRuleMessage, StatusMessage::kVerbose,
                      "warning: synonym's rule ignored (bad format): '" + line + "'");
    }
}

int SynonymesForced::addRule(std::string_view line) {
    const std::optional<SynonymRuleText> rule = parseSynonymRule(line);
    if (!rule) return -1;
    if (const auto term = withoutAnchors(rule->left)) {
        // Copied into strings, because the views point into a line that the caller owns.
        terms_.emplace_back(*term);
        terms_.emplace_back(rule->target);
    }
    // A well-formed rule without both anchors also ends here, so load() does not report it.
    return 0;
}

}  // namespace OVEX
