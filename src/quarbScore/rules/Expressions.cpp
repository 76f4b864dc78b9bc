/*
 * Evaluates compiled rule nodes and writes them as text. Leaves read the marks on their operand
 * records, and operators combine the results of their operands while hits travel upwards through
 * the reference argument. A node that does not hold must leave that argument as it was, because
 * its caller may go on counting.
 */
#include "quarbScore/rules/Expressions.h"

#include <algorithm>
#include <ostream>

#include "quarbScore/rules/Sequence.h"

namespace OVEX::qscore {

bool LeafExpression::evaluate(int& hits) const {
    // RuleMatcher marks a text-link group without adding hits, so the minimum of 1 is what gives
    // it its single hit.
    if (operand_.matched) addHits(hits, std::max(operand_.hits, 1));
    return operand_.matched;
}

void LeafExpression::toValueString(std::ostream& out) const { out << (operand_.matched ? "true" : "false"); }

void TermExpression::toString(std::ostream& out) const { out << 't' << std::to_string(id_); }

void TypeExpression::toString(std::ostream& out) const { out << 'y' << std::to_string(id_); }

SequenceExpression::SequenceExpression(Sequence& sequence) : LeafExpression(sequence), sequence_(sequence) {}

void SequenceExpression::toString(std::ostream& out) const { out << 's' << sequence_.groupText(); }

ChainExpression::ChainExpression(ExpressionPtr left, ExpressionPtr right) {
    append(std::move(left));
    append(std::move(right));
}

void ChainExpression::append(ExpressionPtr right) {
    // Operands of a chain lie side by side, so a|b|c over leaves has height 2, not 3.
    height_ = std::max(height_, right->height() + 1);
    operands_.push_back(std::move(right));
}

void ChainExpression::write(std::ostream& out, std::string_view brackets, Writer writer) const {
    // The opening brackets all come first, and one closes after each further operand, so three
    // operands give ((a|b)|c).
    out << std::string(operands_.size() - 1, brackets.front());
    (*operands_.front().*writer)(out);
    for (std::size_t i = 1; i < operands_.size(); ++i) {
        out << (getKind() == Kind::And ? '&' : '|');
        (*operands_[i].*writer)(out);
        out << brackets.back();
    }
}

bool AndExpression::evaluate(int& hits) const {
    // Hits gather in a local total, since a later operand may still fail: 3 hits of the first must
    // not reach the caller if the second is absent.
    int total = 0;
    for (const ExpressionPtr& operand : operands()) {
        if (!operand->evaluate(total)) return false;
    }
    addHits(hits, total);
    return true;
}

bool OrExpression::evaluate(int& hits) const {
    bool holds = false;
    // The loop does not stop at the first operand that holds, because each one that holds adds its
    // own hits.
    for (const ExpressionPtr& operand : operands()) holds |= operand->evaluate(hits);
    return holds;
}

// The height is read from operand_, which is declared first and so already filled. The parameter
// has been moved from by then.
NotExpression::NotExpression(ExpressionPtr operand)
    : operand_(std::move(operand)), height_(operand_->height() + 1) {}

bool NotExpression::evaluate(int&) const {
    int dropped = 0;
    return !operand_->evaluate(dropped);
}

void NotExpression::toString(std::ostream& out) const { operand_->toString(out << '!'); }

void NotExpression::toValueString(std::ostream& out) const { operand_->toValueString(out << '!'); }

}  // namespace OVEX::qscore
