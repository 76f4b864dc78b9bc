/*
 * Compiles rule text into a tree of expressions by operator precedence. parse() puts operands on
 * one stack and operators on another, and a table decides from the top operator and the incoming
 * one whether to wait or to build a node. A text-link group is a single operand outside, and its
 * content is compiled separately by TLRuleParser, whose make functions build text-link nodes from
 * the same grammar. Records are looked up in the shared tables, which the finished nodes refer to.
 */
#include "quarbScore/rules/RuleParser.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "quarbScore/rules/ScoreTables.h"
#include "quarbScore/rules/TLExpressions.h"

namespace OVEX::qscore {
namespace {

using Kind = BooleanExpression::Kind;

// kShift stacks the incoming operator and kReduce first applies the one on top. For t1|t2&t3 the &
// is shifted over the |, so at the end t2&t3 is built first and then joined to t1. Equal operators
// reduce, which groups them from the left. Tokens index the table directly, so their enum values
// must follow the order of its rows.
enum Action { kShift, kReduce, kAccept, kError };

// Rows: the operator on top of the stack. Columns: the one coming in.
// clang-format off
constexpr Action kActions[6][6] = {
    //          |        &        !        (       )        end
    /* |   */ {kReduce, kShift,  kShift,  kShift, kReduce, kReduce},
    /* &   */ {kReduce, kReduce, kShift,  kShift, kReduce, kReduce},
    /* !   */ {kReduce, kReduce, kShift,  kShift, kReduce, kReduce},
    /* (   */ {kShift,  kShift,  kShift,  kShift, kReduce, kError},
    /* )   */ {kReduce, kReduce, kReduce, kError, kReduce, kReduce},
    /* end */ {kShift,  kShift,  kShift,  kShift, kError,  kAccept},
};
// clang-format on

/// The length of the group that opens `text`, or 0 when it is never closed.
std::size_t groupLength(std::string_view text) {
    // Only brackets of the opening kind are counted, so a [ inside {...} neither deepens nor
    // closes the group. For {t1&{t2}} the depth runs 1, 2, 1, 0 and the length is 9.
    const char open = text.front();
    const char close = open == '{' ? '}' : ']';
    std::size_t depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == open) ++depth;
        if (text[i] == close && --depth == 0) return i + 1;
    }
    return 0;
}

void compile(Sequence& sequence, ScoreTables& tables) {
    std::string content = sequence.groupText();
    // Inside a group the brackets only group, so [t1&{t2|t3}] is parsed as (t1&(t2|t3)). Left as
    // they were, they would be read as another group.
    std::replace_if(
        content.begin(), content.end(), [](char c) { return c == '[' || c == '{'; }, '(');
    std::replace_if(
        content.begin(), content.end(), [](char c) { return c == ']' || c == '}'; }, ')');

    std::vector<ExpressionPtr> conjuncts;
    // A group of nothing but brackets and blanks has no operand to parse. It gets an empty list of
    // conjuncts.
    if (content.find_first_not_of("() ") != std::string::npos) {
        TLRuleParser parser(tables);
        // When the content does not parse, the sequence keeps the state it was constructed with,
        // and the parse of the surrounding rule goes on.
        if (!parser.parse(content)) return;
        appendConjuncts(parser.expression(), conjuncts);
    }
    sequence.setConjuncts(std::move(conjuncts));
}

template <typename Chain>
ExpressionPtr join(Kind kind, ExpressionPtr left, ExpressionPtr right) {
    // A left operand of the same kind takes the new one in, so t1|t2|t3 stays one node and long
    // chains do not add height. The cast relies on a parser building all its nodes of one kind
    // from one class. A chain on the right is kept as a nested node.
    if (left->getKind() != kind) return std::make_shared<Chain>(std::move(left), std::move(right));
    static_cast<Chain&>(*left).append(std::move(right));
    return left;
}

}  // namespace

bool RuleParser::parse(std::string_view text) {
    // The views taken from the text are used throughout the parse, so its characters must stay
    // alive until parse() returns.
    rest_ = text;
    // End lies at the bottom as a sentinel, so there is always a top operator to compare with. The
    // 0 in outerOperands_ plays the same part for operands outside any parenthesis.
    operators_ = {Token::End};
    operands_.clear();
    outerOperands_ = {0};
    termIds_.clear();

    for (;;) {
        switch (const Token token = nextToken()) {
            case Token::Term:
                operands_.push_back(makeTerm(tokenId()));
                pushNumber();
                break;
            case Token::Type: operands_.push_back(makeType(tokenId())); break;
            case Token::Group: operands_.push_back(makeSequence()); break;
            case Token::Invalid: return false;
            // The end applies whatever operators are still waiting, and a text without operands is
            // refused.
            case Token::End: return takeOperator(token) && !operands_.empty();
            default:
                if (!takeOperator(token)) return false;
        }
    }
}

RuleParser::Token RuleParser::nextToken() {
    // Text that ends in blanks gives npos, which is cut to the remaining size so that nothing
    // beyond the end is removed.
    if (rest_.starts_with(' '))
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\n\v\f\r"), rest_.size()));
    if (rest_.empty()) return Token::End;

    switch (rest_.front()) {
        case '|': return takeToken(Token::Or, 1);
        case '&': return takeToken(Token::And, 1);
        case '!': return takeToken(Token::Not, 1);
        case '(': return takeToken(Token::Open, 1);
        case ')': return takeToken(Token::Close, 1);
        case 't': return takeToken(Token::Term, rest_.find_first_not_of("0123456789", 1));
        case 'y': return takeToken(Token::Type, rest_.find_first_not_of("0123456789", 1));
        case '{':
        case '[': return takeToken(Token::Group, groupLength(rest_));
        default: return Token::Invalid;
    }
}

RuleParser::Token RuleParser::takeToken(Token token, std::size_t length) {
    tokenText_ = rest_.substr(0, length);
    // The length may be npos when digits run to the end of the text, so the size of the piece
    // actually taken is removed. A length of 0 comes from an unclosed group.
    rest_.remove_prefix(tokenText_.size());
    return length == 0 ? Token::Invalid : token;
}

int RuleParser::tokenId() const {
    // The first character is the letter of the token. With no digits after it, or a number too
    // large for int, lexical_cast throws instead of making parse() return false.
    return boost::lexical_cast<int>(tokenText_.data() + 1, tokenText_.size() - 1);
}

bool RuleParser::takeOperator(Token token) {
    for (;;) {
        const Token top = operators_.back();
        const Action action = kActions[static_cast<int>(top)][static_cast<int>(token)];
        if (action == kShift) {
            operators_.push_back(token);
            // Operands already on the stack belong outside this parenthesis, and the stored size
            // marks where its own begin.
            if (token == Token::Open) outerOperands_.push_back(operands_.size());
            return true;
        }
        if (action != kReduce) return action == kAccept;
        // An opening parenthesis on top is reduced only by a closing one, which ends here and is
        // never stacked itself.
        if (top == Token::Open) {
            closeParenthesis();
            return true;
        }
        if (!reduce()) return false;
    }
}

bool RuleParser::reduce() {
    const Token token = operators_.back();
    operators_.pop_back();
    // Operands outside the current parenthesis do not count. In t1&(|t2) the | sees 2 - 1 = 1
    // operand and fails, rather than taking t1.
    if (operands_.size() - outerOperands_.back() < (token == Token::Not ? 1 : 2)) return false;

    // The right operand lies on top, so it is taken first, in a statement of its own because the
    // order in which arguments are evaluated is not fixed.
    ExpressionPtr last = popOperand();
    if (token == Token::Not) {
        operands_.push_back(makeNot(std::move(last)));
    } else if (token == Token::And) {
        operands_.push_back(makeAnd(popOperand(), std::move(last)));
    } else {
        operands_.push_back(makeOr(popOperand(), std::move(last)));
    }
    // Checking after each new node stops a deeply nested rule before the recursive operations on
    // its tree can run too deep.
    return operands_.back()->height() <= kMaxHeight;
}

// A parenthesis yields its last operand. Any before it would be taken for operands of the
// operators outside.
void RuleParser::closeParenthesis() {
    const auto first = operands_.begin() + static_cast<std::ptrdiff_t>(outerOperands_.back());
    // For () there is no operand to keep, and end() - 1 would lie before the range.
    if (first != operands_.end()) operands_.erase(first, operands_.end() - 1);
    outerOperands_.pop_back();
    operators_.pop_back();
}

ExpressionPtr RuleParser::popOperand() {
    ExpressionPtr operand = std::move(operands_.back());
    operands_.pop_back();
    return operand;
}

ExpressionPtr RuleParser::makeSequence() {
    const std::string groupText(tokenText_);
    // Groups with the same text share one Sequence, which is compiled only when first met and
    // whose mark then serves every rule that names it.
    const auto [entry, isNew] = tables_.sequences.try_emplace(groupText, groupText);
    if (isNew) compile(entry->second, tables_);
    return std::make_shared<SequenceExpression>(entry->second);
}

ExpressionPtr RuleParser::makeTerm(int id) {
    return std::make_shared<TermExpression>(tables_.terms.lookup(id));
}

ExpressionPtr RuleParser::makeType(int id) {
    return std::make_shared<TypeExpression>(tables_.types.lookup(id));
}

ExpressionPtr RuleParser::makeOr(ExpressionPtr left, ExpressionPtr right) {
    return join<OrExpression>(Kind::Or, std::move(left), std::move(right));
}

ExpressionPtr RuleParser::makeAnd(ExpressionPtr left, ExpressionPtr right) {
    return join<AndExpression>(Kind::And, std::move(left), std::move(right));
}

ExpressionPtr RuleParser::makeNot(ExpressionPtr operand) {
    return std::make_shared<NotExpression>(std::move(operand));
}

ExpressionPtr TLRuleParser::makeTerm(int id) {
    return std::make_shared<TermTLExpression>(tables_.terms.lookup(id));
}

ExpressionPtr TLRuleParser::makeType(int id) {
    return std::make_shared<TypeTLExpression>(tables_.types.lookup(id));
}

ExpressionPtr TLRuleParser::makeOr(ExpressionPtr left, ExpressionPtr right) {
    return join<OrTLExpression>(Kind::Or, std::move(left), std::move(right));
}

ExpressionPtr TLRuleParser::makeAnd(ExpressionPtr left, ExpressionPtr right) {
    return join<AndTLExpression>(Kind::And, std::move(left), std::move(right));
}

ExpressionPtr TLRuleParser::makeNot(ExpressionPtr operand) {
    return std::make_shared<NotTLExpression>(std::move(operand));
}

}  // namespace OVEX::qscore
