/*
 * Turns the rule containers of a model's top-level categories into text. Control goes from
 * taxonomy group to category to buildRules(), a virtual hook whose version here appends one text
 * for each container of the category. The text is built by descending through nested containers
 * and resolving each descriptor against the model by id and type. Nothing here empties ruleTexts_,
 * so a second load() adds its texts after those of the first.
 */
#include "quarbScore/model/PlexamlRules.h"

#include "common/strings/Strings.h"
#include "quarbScore/model/ModelGroups.h"

namespace OVEX::qscore {

void PlexamlRules::load() {
    for (const auto& group : taxonomyGroups(model_)) addCategoryRules(*group);
}

void PlexamlRules::addCategoryRules(const lexGroup_& group) {
    for (const auto& category : objectsOf<Category_>(group.elements)) buildRules(*category);
}

std::string PlexamlRules::getOperatorText(BoolOp op) {
    switch (op) {
        case BoolOp::OR:
        case BoolOp::NOR: return "|";
        case BoolOp::AND:
        case BoolOp::NAND:
        case BoolOp::SEQUENCE: return "&";
        default: return "";
    }
}

void PlexamlRules::buildRules(const Category_& category) {
    for (const auto& rule : category.descriptorContainers) ruleTexts_.push_back(ruleToText(*rule, 1));
}

std::string PlexamlRules::ruleToText(const DescriptorContainer_& rule, int depth) const {
    checkNesting(depth);
    std::vector<std::string> operands;
    for (const auto& element : rule.descriptors) {
        // The slot is made before the element's kind is known, so an element that is neither a
        // container nor a descriptor keeps its place as an empty operand.
        std::string& operand = operands.emplace_back();
        if (const auto* nested = dynamic_cast<const DescriptorContainer_*>(element.get())) {
            operand = ruleToText(*nested, depth + 1);
        } else if (const auto* descriptor = dynamic_cast<const Descriptor_*>(element.get())) {
            operand = descriptorToText(*descriptor);
        }
    }
    const BoolOp op = rule.getBoolOp();
    // NOR and NAND share the separators of OR and AND and differ by the leading mark: NOR of a and
    // b becomes !(a|b).
    return (op == BoolOp::NOR || op == BoolOp::NAND ? "!(" : "(") + join(operands, getOperatorText(op)) + ')';
}

std::string PlexamlRules::descriptorToText(const Descriptor_& descriptor) const {
    const int id = descriptor.getRefObjectID();
    if (descriptor.getRefObjectType() == OBJ_TERM) return termForm(id);

    const auto object = model_.findObjectByID(id, descriptor.getRefObjectType());
    if (const auto* type = dynamic_cast<const Type_*>(object.get())) return '<' + type->getName() + '>';
    if (const auto* source = dynamic_cast<const Concept_*>(object.get())) {
        std::vector<std::string> forms;
        for (const int termId : source->termIds) forms.push_back(termForm(termId));
        // A concept stands for any of its terms, so their forms become alternatives in a
        // parenthesis of their own.
        return '(' + join(forms, "|") + ')';
    }
    return "";
}

std::string PlexamlRules::termForm(int id) const {
    const auto term = boost::dynamic_pointer_cast<Term_>(model_.findObjectByID(id, OBJ_TERM));
    return term ? term->getForm() : "";
}

}  // namespace OVEX::qscore
