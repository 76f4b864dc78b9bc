// The nodes inside a text-link group. They tell which elements of one relation they cover, and take
// no notice of the document's marks: to evaluate(), their leaves are always false.
#pragma once

#include "quarbScore/rules/Expressions.h"

namespace OVEX::qscore {

bool coversAny(const MatchSet& matches);

/// Sets in `matches` the bits of `more`, as far as both reach.
void unite(MatchSet& matches, const MatchSet& more);

class TermTLExpression final : public TermExpression {
public:
    using TermExpression::TermExpression;

    bool evaluate(int&) const override { return false; }
    void toValueString(std::ostream& out) const override;
    const MatchSet& computeMatches(const RelationElements& elements) override;

private:
    MatchSet matches_;
};

class TypeTLExpression final : public TypeExpression {
public:
    using TypeExpression::TypeExpression;

    bool evaluate(int&) const override { return false; }
    void toValueString(std::ostream& out) const override;
    const MatchSet& computeMatches(const RelationElements& elements) override;

private:
    MatchSet matches_;
};

/// Covers nothing itself: a Sequence takes its conjunctions apart and matches the conjuncts.
class AndTLExpression final : public AndExpression {
public:
    using AndExpression::AndExpression;

    void toValueString(std::ostream& out) const override;
    void collectConjuncts(std::vector<ExpressionPtr>& conjuncts) const override;
};

/// Covers what its operands cover, but nothing when one of them is a conjunction.
class OrTLExpression final : public OrExpression {
public:
    using OrExpression::OrExpression;

    void toString(std::ostream& out) const override;
    void toValueString(std::ostream& out) const override;
    const MatchSet& computeMatches(const RelationElements& elements) override;

private:
    MatchSet matches_;
};

/// Speaks of the whole relation: it covers every element when its operand covers none, else none.
class NotTLExpression final : public NotExpression {
public:
    using NotExpression::NotExpression;

    const MatchSet& computeMatches(const RelationElements& elements) override;

private:
    MatchSet matches_;
};

/// Appends `expression`, or its conjuncts when it is a conjunction.
void appendConjuncts(const ExpressionPtr& expression, std::vector<ExpressionPtr>& conjuncts);

}  // namespace OVEX::qscore
