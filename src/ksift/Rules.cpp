/*
 * Reads rule lines into two stores and answers lookups in them. A rule in single quotes becomes a
 * path in a trie, one in double quotes a set of bits, and both draw their order from one counter.
 * follow walks the trie link by link, while canComplete and setRuleOf compare whole sets.
 */
#include "ksift/Rules.h"

#include <algorithm>

#include "common/strings/Strings.h"
#include "ksift/SyntaxError.h"

namespace KSIFT {
namespace {

constexpr std::string_view kWhiteSpace = " \t\v\f";

/// Reads up to the first thing that is not a number, which is normally the closing quote.
std::vector<int> leadingNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (;;) {
        text = OVEX::trimLeft(text, kWhiteSpace);
        if (text.empty() || !OVEX::isAsciiDigit(text.front())) return numbers;
        // The conversion gets all the remaining text, so it has to stop by itself at the first
        // byte that is no digit.
        numbers.push_back(OVEX::stringToInt(text));
        text = OVEX::trimLeft(text, "0123456789");
    }
}

}  // namespace

void Rules::addLine(std::string_view line) {
    if (count_ == 0) return addRule(line, 0);
    for (const std::string_view field : OVEX::splitFields(line, '-')) {
        const std::string_view text = OVEX::trim(field, kWhiteSpace);
        // The fields are views into the line, so the pointer difference is the rule's place in it:
        // 6 for the second rule of '1' - "2 3".
        if (!text.empty()) addRule(text, static_cast<int>(text.data() - line.data()));
    }
}

void Rules::addRule(std::string_view text, int offset) {
    if (!startsRule(text.front())) throw SyntaxError{offset};
    // The order is used up even if a check below throws.
    CClauseTag rule{static_cast<std::uint32_t>(++count_)};
    if (const std::size_t bracket = text.find('['); bracket != text.npos) {
        if (text.find(']', bracket) == text.npos) throw SyntaxError{offset + static_cast<int>(bracket)};
        rule.value = OVEX::stringToInt(text.substr(bracket + 1));
    }
    const std::vector<int> numbers = leadingNumbers(text.substr(1));
    if (text.front() == '\'') {
        addSequence(numbers, rule);
    } else {
        addSet(numbers, rule, offset);
    }
}

void Rules::addSequence(const std::vector<int>& numbers, CClauseTag rule) {
    StateId state = kRoot;
    for (const int number : numbers) {
        // A number already known in this state leads to its old target. Otherwise it gets this
        // index, one past the end, which the append below makes valid: '1 2' and '1 3' share state
        // 1 and end in states 2 and 3.
        const auto fresh = static_cast<StateId>(sequences_.size());
        state = sequences_[state].next.try_emplace(number, fresh).first->second;
        if (state == fresh) sequences_.emplace_back();
    }
    sequences_[state].rule = rule;
}

void Rules::addSet(const std::vector<int>& numbers, CClauseTag rule, int offset) {
    SubExpressionSet set;
    for (const int number : numbers) {
        if (number < 1 || number > kMaxSubExpressions) throw SyntaxError{offset};
        set.set(number - 1);
    }
    sets_[set] = rule;
}

StateId Rules::follow(StateId from, int subExpression) const {
    if (from == kNoState) return kNoState;
    const auto found = sequences_[from].next.find(subExpression);
    return found == sequences_[from].next.end() ? kNoState : found->second;
}

bool Rules::canComplete(const SubExpressionSet& taken, std::uint32_t order) const {
    return std::any_of(sets_.begin(), sets_.end(), [&](const auto& entry) {
        // With taken {1,3} and a rule for {1,2,3} of order 2, the answer is true for order 5 but
        // false for order 2, as an equal order does not count.
        return entry.second.order < order && (entry.first & taken) == taken;
    });
}

CClauseTag Rules::setRuleOf(const SubExpressionSet& taken) const {
    const auto found = sets_.find(taken);
    return found == sets_.end() ? CClauseTag{} : found->second;
}

}  // namespace KSIFT
