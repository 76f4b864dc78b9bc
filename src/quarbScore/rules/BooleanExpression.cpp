/*
 * Supplies the default node operations, hit counting that saturates, and the choice of triggers
 * for conjunctions and disjunctions.
 */
#include "quarbScore/rules/BooleanExpression.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "quarbScore/rules/Records.h"

namespace OVEX::qscore {

void BooleanExpression::collectConjuncts(std::vector<ExpressionPtr>&) const {}

const MatchSet& BooleanExpression::computeMatches(const RelationElements&) {
    static const MatchSet none;
    return none;
}

void addHits(int& hits, int more) {
    // The sum is taken in 64 bits because int overflow is undefined: 2147483647 plus 1 stays
    // 2147483647.
    hits =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{hits} + more, std::numeric_limits<int>::max()));
}

Triggers triggersOfAll(const std::vector<ExpressionPtr>& operands) {
    Triggers rarest;
    std::size_t leastBreadth = std::numeric_limits<std::size_t>::max();
    for (const ExpressionPtr& operand : operands) {
        Triggers candidate = operand->triggers();
        // An operand without triggers may be passed over, since the conjunction needs the others
        // as well. If no operand has a list, neither has the conjunction.
        if (!candidate) continue;
        std::size_t breadth = 0;
        for (const Operand* trigger : *candidate) breadth += trigger->breadth;
        // A term of breadth 1 beats a type of breadth 40. On a tie the earlier operand stays.
        if (breadth < leastBreadth) {
            leastBreadth = breadth;
            rarest = std::move(candidate);
        }
    }
    return rarest;
}

Triggers triggersOfAny(const std::vector<ExpressionPtr>& operands) {
    std::vector<Operand*> all;
    for (const ExpressionPtr& operand : operands) {
        const Triggers triggers = operand->triggers();
        // One operand that can hold with nothing marked lets the whole disjunction do so, and no
        // list could cover that.
        if (!triggers) return std::nullopt;
        all.insert(all.end(), triggers->begin(), triggers->end());
    }
    return all;
}

}  // namespace OVEX::qscore
