// CodedRuleText: t12 is a term and y3 a type; "!", "&" and "|" bind in this order; parentheses
// group; {…} is an ordered text-link group and […] an unordered one. For example (t12&(t3|t4)&!y5).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quarbScore/rules/BooleanExpression.h"

namespace OVEX::qscore {

struct ScoreTables;

/// An operator-precedence parser of coded rule text. Its leaves refer to the records of `tables`,
/// where it enters the terms, types and groups that are not there yet.
class RuleParser {
public:
    /// A higher tree is refused, so that walking one cannot overflow the stack.
    static constexpr std::size_t kMaxHeight = 4096;

    explicit RuleParser(ScoreTables& tables) : tables_(tables) {}
    virtual ~RuleParser() = default;

    /// Whether the text is a rule. Of operands without an operator between them, the last counts.
    /// Throws boost::bad_lexical_cast for an id that is missing or does not fit an int.
    bool parse(std::string_view text);

    /// The tree of the text that parse() last accepted.
    const ExpressionPtr& expression() const { return operands_.back(); }
    /// The ids of its terms outside groups, in reading order, with repeats.
    const std::vector<int>& termIds() const { return termIds_; }

protected:
    virtual ExpressionPtr makeTerm(int id);
    virtual ExpressionPtr makeType(int id);
    virtual ExpressionPtr makeOr(ExpressionPtr left, ExpressionPtr right);
    virtual ExpressionPtr makeAnd(ExpressionPtr left, ExpressionPtr right);
    virtual ExpressionPtr makeNot(ExpressionPtr operand);

    ScoreTables& tables_;

private:
    // The first six are the rows and columns of the action table.
    enum class Token { Or, And, Not, Open, Close, End, Term, Type, Group, Invalid };

    Token nextToken();
    Token takeToken(Token token, std::size_t length);
    int tokenId() const;
    void pushNumber() { termIds_.push_back(tokenId()); }
    ExpressionPtr makeSequence();

    bool takeOperator(Token token);
    bool reduce();
    void closeParenthesis();
    ExpressionPtr popOperand();

    std::string_view rest_;
    std::string_view tokenText_;
    std::vector<Token> operators_;
    std::vector<ExpressionPtr> operands_;
    /// For each open parenthesis, the number of operands that lie outside it.
    std::vector<std::size_t> outerOperands_;
    std::vector<int> termIds_;
};

/// Parses the inside of a text-link group.
class TLRuleParser final : public RuleParser {
public:
    using RuleParser::RuleParser;

protected:
    ExpressionPtr makeTerm(int id) override;
    ExpressionPtr makeType(int id) override;
    ExpressionPtr makeOr(ExpressionPtr left, ExpressionPtr right) override;
    ExpressionPtr makeAnd(ExpressionPtr left, ExpressionPtr right) override;
    ExpressionPtr makeNot(ExpressionPtr operand) override;
};

}  // namespace OVEX::qscore
