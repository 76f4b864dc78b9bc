// The nodes of a rule outside text-link groups. A leaf counts its occurrences, a conjunction and a
// disjunction count every operand that holds, and a negation counts nothing.
#pragma once

#include <string_view>

#include "quarbScore/rules/BooleanExpression.h"
#include "quarbScore/rules/Records.h"

namespace OVEX::qscore {

class LeafExpression : public BooleanExpression {
public:
    bool evaluate(int& hits) const override;
    void toValueString(std::ostream& out) const override;
    Triggers triggers() const override { return std::vector{&operand_}; }

protected:
    explicit LeafExpression(Operand& operand) : operand_(operand) {}

private:
    Operand& operand_;
};

class TermExpression : public LeafExpression {
public:
    explicit TermExpression(Term& term) : LeafExpression(term), id_(term.id) {}

    void toString(std::ostream& out) const override;
    Kind getKind() const override { return Kind::Term; }

protected:
    int id_;
};

class TypeExpression : public LeafExpression {
public:
    explicit TypeExpression(Type& type) : LeafExpression(type), id_(type.id) {}

    void toString(std::ostream& out) const override;
    Kind getKind() const override { return Kind::Type; }

protected:
    int id_;
};

/// Counts one hit, however many relations match.
class SequenceExpression final : public LeafExpression {
public:
    explicit SequenceExpression(Sequence& sequence);

    void toString(std::ostream& out) const override;
    Kind getKind() const override { return Kind::Sequence; }

private:
    const Sequence& sequence_;
};

/// An operator that groups from the left. The whole chain a|b|c is one node, so that a wildcard with
/// 100,000 alternatives is a loop rather than a recursion.
class ChainExpression : public BooleanExpression {
public:
    ChainExpression(ExpressionPtr left, ExpressionPtr right);

    /// Makes this node the left operand of `right`.
    void append(ExpressionPtr right);

    void toString(std::ostream& out) const override { write(out, "()", &BooleanExpression::toString); }
    void toValueString(std::ostream& out) const override {
        write(out, "()", &BooleanExpression::toValueString);
    }
    std::size_t height() const override { return height_; }

protected:
    using Writer = void (BooleanExpression::*)(std::ostream&) const;

    const std::vector<ExpressionPtr>& operands() const { return operands_; }
    void write(std::ostream& out, std::string_view brackets, Writer writer) const;

private:
    std::vector<ExpressionPtr> operands_;
    std::size_t height_ = 0;
};

class AndExpression : public ChainExpression {
public:
    using ChainExpression::ChainExpression;

    bool evaluate(int& hits) const override;
    Kind getKind() const override { return Kind::And; }
    Triggers triggers() const override { return triggersOfAll(operands()); }
};

class OrExpression : public ChainExpression {
public:
    using ChainExpression::ChainExpression;

    bool evaluate(int& hits) const override;
    Kind getKind() const override { return Kind::Or; }
    Triggers triggers() const override { return triggersOfAny(operands()); }
};

class NotExpression : public BooleanExpression {
public:
    explicit NotExpression(ExpressionPtr operand);

    bool evaluate(int& hits) const override;
    void toString(std::ostream& out) const override;
    void toValueString(std::ostream& out) const override;
    Kind getKind() const override { return Kind::Not; }
    Triggers triggers() const override { return std::nullopt; }
    std::size_t height() const override { return height_; }

protected:
    ExpressionPtr operand_;

private:
    std::size_t height_;
};

}  // namespace OVEX::qscore
