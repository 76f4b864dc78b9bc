/*
 * Decides whether one relation of a document meets a text-link group. The kind of bracket, read at
 * construction, picks ordered or unordered matching; setConjuncts() supplies the conditions, and
 * match() asks each for its bit set over the relation's elements.
 */
#include "quarbScore/rules/Sequence.h"

#include <algorithm>

#include "quarbScore/rules/TLExpressions.h"

namespace OVEX::qscore {

// The member is searched, since the parameter has been moved from; groupText_ must stay declared
// before ordered_.
Sequence::Sequence(std::string groupText)
    : groupText_(std::move(groupText)), ordered_(groupText_.find('{') != std::string::npos) {}

void Sequence::setConjuncts(std::vector<ExpressionPtr> conjuncts) {
    conjuncts_ = std::move(conjuncts);
    compiled_ = true;
}

bool Sequence::match(const RelationElements& elements) {
    if (conjuncts_.empty()) return compiled_;
    return ordered_ ? matchInOrder(elements) : matchInAnyOrder(elements);
}

bool Sequence::matchInOrder(const RelationElements& elements) {
    if (elements.size() != conjuncts_.size()) return false;
    for (std::size_t i = 0; i < conjuncts_.size(); ++i) {
        const MatchSet& matches = conjuncts_[i]->computeMatches(elements);
        if (i >= matches.size() || !matches[i]) return false;
    }
    return true;
}

// Each conjunct must cover something, and the positive ones together as many elements as they are.
bool Sequence::matchInAnyOrder(const RelationElements& elements) {
    covered_.assign(elements.size(), false);
    std::ptrdiff_t required = 0;
    for (const ExpressionPtr& conjunct : conjuncts_) {
        const MatchSet& matches = conjunct->computeMatches(elements);
        if (!coversAny(matches)) return false;
        // A negation that holds covers all elements and would hide a shortfall of the positive
        // conjuncts.
        if (conjunct->getKind() == BooleanExpression::Kind::Not) continue;
        unite(covered_, matches);
        ++required;
    }
    // For [t1&y5], the single element (1,5) meets both conjuncts but counts once, 1 < 2, so the
    // group fails; (1,6) and (2,5) give 2.
    return std::count(covered_.begin(), covered_.end(), true) >= required;
}

}  // namespace OVEX::qscore
