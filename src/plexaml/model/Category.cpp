/*
 * Searches a tree of categories and their nested rules for a property, and flattens the categories
 * into a list. Each Category_ check passes a member function to anyRule(), which tries the
 * category's own rules before its subcategories; the rule checks go down through anyNestedRule()
 * in turn. The first match ends the search.
 */
#include "plexaml/Category.h"

#include <algorithm>

namespace OVEX {
namespace {

using RuleCheck = bool (DescriptorContainer_::*)() const;

bool anyNestedRule(const DescriptorContainer_& rule, RuleCheck check) {
    return std::any_of(rule.descriptors.begin(), rule.descriptors.end(), [check](const auto& item) {
        // An item that is null or no container casts to null and is passed over.
        const auto* nested = dynamic_cast<const DescriptorContainer_*>(item.get());
        return nested != nullptr && (nested->*check)();
    });
}

bool anyRule(const Category_& category, RuleCheck check) {
    const auto& rules = category.descriptorContainers;
    const auto& children = category.subCategories;
    return std::any_of(rules.begin(), rules.end(), [check](const auto& rule) { return (*rule.*check)(); }) ||
           std::any_of(children.begin(), children.end(),
                       [check](const auto& child) { return anyRule(*child, check); });
}

bool isSubstringOperand(const boost::shared_ptr<Object_>& item) {
    const auto* operand = dynamic_cast<const Descriptor_*>(item.get());
    return operand != nullptr && operand->getRefObjectType() == OBJ_SUBSTRING;
}

}  // namespace

bool DescriptorContainer_::checkForStringDescriptors() const {
    return std::any_of(descriptors.begin(), descriptors.end(), isSubstringOperand) ||
           anyNestedRule(*this, &DescriptorContainer_::checkForStringDescriptors);
}

bool DescriptorContainer_::checkForTLADescriptors() const {
    // The rule's own operator and scope are tested before the nested rules are walked.
    return boolOp_ == BoolOp::SEQUENCE || boolOp_ == BoolOp::TL || scope_ == Scope::TL ||
           anyNestedRule(*this, &DescriptorContainer_::checkForTLADescriptors);
}

bool Category_::checkForStringDescriptors() const {
    return anyRule(*this, &DescriptorContainer_::checkForStringDescriptors);
}

bool Category_::checkForTLADescriptors() const {
    return anyRule(*this, &DescriptorContainer_::checkForTLADescriptors);
}

// Appends depth first, each parent before its children, without this category itself: A with child
// A1, then B, gives A, A1, B. What the list already held stays.
void Category_::getSubCategories(SharedList<Category_>& descendants) const {
    for (const auto& child : subCategories) {
        descendants.push_back(child);
        child->getSubCategories(descendants);
    }
}

}  // namespace OVEX
