// Finds the rules that hold for a document without looking at the others.
//
// Most rules cannot hold unless one of a few operands occurs: their triggers. Each term, type and
// group lists the rules that it triggers, and a document evaluates only the lists of what it marked,
// plus the rules that can hold through a negation. Text-link groups are filed the same way, under
// the terms and types of a relation. Only what was marked is reset.
#pragma once

#include <cstdint>
#include <vector>

#include "quarbScore/rules/BooleanExpression.h"
#include "quarbScore/rules/ScoreTables.h"

namespace OVEX::qscore {

class RuleMatcher {
public:
    struct Match {
        Rule* rule;
        int hits;
    };

    /// Files the groups and the categories' rules of `tables`, which must be complete and must
    /// outlive the matcher. Nested rules credit no category and are left out.
    explicit RuleMatcher(ScoreTables& tables);

    /// Clears the marks of the previous document.
    void reset();
    void markTerm(int termId, int typeId, int occurrences);
    void markRelation(const RelationElements& elements);

    /// The rules that hold under the current marks, in the order of the rule list.
    const std::vector<Match>& findMatches();

private:
    void mark(Operand& operand);
    void tryRules(const std::vector<Rule*>& rules);
    void trySequences(const std::vector<Sequence*>& sequences, const RelationElements& elements);

    ScoreTables& tables_;
    std::vector<Rule*> untriggeredRules_;
    std::vector<Sequence*> untriggeredSequences_;

    std::vector<Operand*> marked_;
    std::uint64_t round_ = 0;
    std::vector<Match> matches_;
};

}  // namespace OVEX::qscore
