#pragma once

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace OVEX::qscore {

class BooleanExpression;
struct Operand;

using ExpressionPtr = std::shared_ptr<BooleanExpression>;

/// The (term id, type id) pairs of one text-link relation, in order.
using RelationElements = std::vector<std::pair<int, int>>;

/// One bit for each element of a relation.
using MatchSet = std::vector<bool>;

/// Operands of which a document must hold at least one for an expression to hold. There is no such
/// list for an expression that can hold through a negation.
using Triggers = std::optional<std::vector<Operand*>>;

/// A node of a compiled rule. Leaves point at the records of ScoreTables, which must outlive them,
/// and read the marks that the current document left there. A tree serves one thread at a time.
class BooleanExpression {
public:
    enum class Kind { Term, Type, And, Or, Not, Sequence };

    virtual ~BooleanExpression() = default;

    /// Whether the node holds for the current document. When it does, its hits are added to `hits`.
    virtual bool evaluate(int& hits) const = 0;
    /// Writes the node as rule text.
    virtual void toString(std::ostream& out) const = 0;
    /// Like toString(), with "true" or "false" in place of each leaf.
    virtual void toValueString(std::ostream& out) const = 0;
    virtual Kind getKind() const = 0;
    /// Appends the operands of a text-link conjunction, nested conjunctions flattened.
    virtual void collectConjuncts(std::vector<ExpressionPtr>& conjuncts) const;
    /// The elements that a text-link node covers, valid until the next call on the same node.
    virtual const MatchSet& computeMatches(const RelationElements& elements);

    virtual Triggers triggers() const = 0;
    /// The number of levels in the tree, which bounds how deep the operations above recurse.
    virtual std::size_t height() const { return 1; }
};

/// Adds hits, stopping at the largest int.
void addHits(int& hits, int more);

/// The triggers of a conjunction: those of the operand that looks least likely to occur.
Triggers triggersOfAll(const std::vector<ExpressionPtr>& operands);

/// The triggers of a disjunction: those of every operand.
Triggers triggersOfAny(const std::vector<ExpressionPtr>& operands);

}  // namespace OVEX::qscore
