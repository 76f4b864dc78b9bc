#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ksift/Nfa.h"
#include "ksift/ksift.h"

namespace KSIFT {

/// What a match of a rule reports. The default stands for no rule, and loses to every rule.
struct CClauseTag {
    std::uint32_t order = KsiftResult::kNoRule;
    int value = 0;
};

/// Bit n - 1 stands for sub-expression n.
using SubExpressionSet = std::bitset<kMaxSubExpressions>;

/// The rules of a pattern text: the ordered ones as a trie over sub-expression numbers, the unordered ones
/// by their sets. A rule replaces an earlier one with the same numbers.
class Rules {
public:
    static constexpr StateId kRoot = 0;

    static bool startsRule(char byte) { return byte == '\'' || byte == '"'; }

    /// Adds the rules of one line, which a "-" separates in every line but the first. Throws SyntaxError.
    void addLine(std::string_view line);
    int count() const { return count_; }

    /// Where `subExpression` leads among the ordered rules; kNoState leads to itself.
    StateId follow(StateId from, int subExpression) const;
    bool continuesAfter(StateId state) const { return state != kNoState && !sequences_[state].next.empty(); }
    CClauseTag sequenceEndingAt(StateId state) const {
        return state == kNoState ? CClauseTag{} : sequences_[state].rule;
    }

    bool hasSetRules() const { return !sets_.empty(); }
    /// Whether an unordered rule of an order below `order` holds all of `taken`.
    bool canComplete(const SubExpressionSet& taken, std::uint32_t order) const;
    CClauseTag setRuleOf(const SubExpressionSet& taken) const;

private:
    struct SequenceState {
        std::map<int, StateId> next;
        CClauseTag rule;
    };

    void addRule(std::string_view text, int offset);
    void addSequence(const std::vector<int>& numbers, CClauseTag rule);
    void addSet(const std::vector<int>& numbers, CClauseTag rule, int offset);

    std::vector<SequenceState> sequences_{1};
    std::unordered_map<SubExpressionSet, CClauseTag> sets_;
    int count_ = 0;
};

}  // namespace KSIFT
