/*
 * Works out which elements of a relation a text-link node covers, as one bit per element. Terms
 * and types compare ids, while the or-node and the negation combine the sets of their operands.
 * Conjunctions are taken apart by collectConjuncts() and appendConjuncts(), which call each other
 * down the tree. A returned set is a member of its node and holds until that node's next
 * computeMatches().
 */
#include "quarbScore/rules/TLExpressions.h"

#include <algorithm>
#include <ostream>

namespace OVEX::qscore {

bool coversAny(const MatchSet& matches) {
    return std::find(matches.begin(), matches.end(), true) != matches.end();
}

void unite(MatchSet& matches, const MatchSet& more) {
    for (std::size_t i = 0; i < std::min(matches.size(), more.size()); ++i) {
        if (more[i]) matches[i] = true;
    }
}

void appendConjuncts(const ExpressionPtr& expression, std::vector<ExpressionPtr>& conjuncts) {
    if (expression->getKind() == BooleanExpression::Kind::And) {
        expression->collectConjuncts(conjuncts);
    } else {
        conjuncts.push_back(expression);
    }
}

void TermTLExpression::toValueString(std::ostream& out) const { out << "false"; }

const MatchSet& TermTLExpression::computeMatches(const RelationElements& elements) {
    matches_.clear();
    for (const auto& [termId, typeId] : elements) matches_.push_back(termId == id_);
    return matches_;
}

void TypeTLExpression::toValueString(std::ostream& out) const { out << "false"; }

const MatchSet& TypeTLExpression::computeMatches(const RelationElements& elements) {
    matches_.clear();
    for (const auto& [termId, typeId] : elements) matches_.push_back(typeId == id_);
    return matches_;
}

void AndTLExpression::toValueString(std::ostream& out) const {
    write(out, "[]", &BooleanExpression::toValueString);
}

void AndTLExpression::collectConjuncts(std::vector<ExpressionPtr>& conjuncts) const {
    // Nested conjunctions are flattened in reading order: t1&(t2&t3) gives t1, t2, t3, which an
    // ordered group pairs with elements one by one.
    for (const ExpressionPtr& operand : operands()) appendConjuncts(operand, conjuncts);
}

void OrTLExpression::toString(std::ostream& out) const { write(out, "[]", &BooleanExpression::toString); }

void OrTLExpression::toValueString(std::ostream& out) const {
    write(out, "[]", &BooleanExpression::toValueString);
}

const MatchSet& OrTLExpression::computeMatches(const RelationElements& elements) {
    const auto isConjunction = [](const ExpressionPtr& operand) { return operand->getKind() == Kind::And; };
    // Nothing has filled matches_ on this path, so the set returned is empty, shorter than the
    // relation.
    if (std::any_of(operands().begin(), operands().end(), isConjunction)) return matches_;

    matches_ = operands().front()->computeMatches(elements);
    for (std::size_t i = 1; i < operands().size(); ++i)
        unite(matches_, operands()[i]->computeMatches(elements));
    return matches_;
}

const MatchSet& NotTLExpression::computeMatches(const RelationElements& elements) {
    const MatchSet& negated = operand_->computeMatches(elements);
    // Bits 010 of the operand give 000, and 000 gives 111; an empty set stays empty.
    matches_.assign(negated.size(), !coversAny(negated));
    return matches_;
}

}  // namespace OVEX::qscore
