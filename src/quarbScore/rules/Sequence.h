#pragma once

#include <string>
#include <vector>

#include "quarbScore/rules/BooleanExpression.h"
#include "quarbScore/rules/Records.h"

namespace OVEX::qscore {

/// A text-link group: conditions that must all hold within one relation of the document. In braces
/// they apply to the relation's elements one by one, in brackets to any of them.
class Sequence final : public PlainContributor, public Operand {
public:
    /// `groupText` is the group as it stands in the rule text. Until setConjuncts() the group
    /// matches nothing.
    explicit Sequence(std::string groupText);

    /// A group without conjuncts matches every relation.
    void setConjuncts(std::vector<ExpressionPtr> conjuncts);

    const std::string& groupText() const { return groupText_; }
    const std::vector<ExpressionPtr>& conjuncts() const { return conjuncts_; }

    bool match(const RelationElements& elements);

    int getKind() const override { return kSequence; }
    /// 0: the model has no id for a group.
    int getId() const override { return 0; }

private:
    bool matchInOrder(const RelationElements& elements);
    bool matchInAnyOrder(const RelationElements& elements);

    std::string groupText_;
    bool ordered_;
    bool compiled_ = false;
    std::vector<ExpressionPtr> conjuncts_;
    MatchSet covered_;
};

}  // namespace OVEX::qscore
