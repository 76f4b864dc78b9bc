/*
 * Writes each rule of the category tree as coded text, parses the text and stores the outcome as a
 * Rule. Containers become bracketed operands joined by their operator, terms and types become a
 * letter with an id, and concepts and substrings are expanded into alternative terms. A nested
 * container is used twice: inside its parent's text, and again as a Rule of its own that hangs
 * below the parent. One parser serves them all, so its results are taken before the next rule is
 * parsed.
 */
#include "quarbScore/model/CodedRules.h"

#include <algorithm>

#include "common/strings/Strings.h"
#include "quarbScore/model/ModelGroups.h"
#include "quarbScore/model/ModelLoaders.h"
#include "quarbScore/model/Wildcards.h"

namespace OVEX::qscore {
namespace {

constexpr std::string_view kParentheses = "()";

std::string_view bracketsOf(const DescriptorContainer_& container) {
    // Tested first, so a sequence keeps its braces even when its scope is TL.
    if (container.getBoolOp() == BoolOp::SEQUENCE) return "{}";
    if (container.getBoolOp() == BoolOp::TL || container.getScope() == Scope::TL) return "[]";
    return kParentheses;
}

bool negates(BoolOp op) { return op == BoolOp::NOT || op == BoolOp::NOR || op == BoolOp::NAND; }

/// A container that holds nothing, or a text link that holds only such containers.
bool isHollow(const DescriptorContainer_& container) {
    const auto isEmptyContainer = [](const boost::shared_ptr<Object_>& element) {
        const auto* nested = dynamic_cast<const DescriptorContainer_*>(element.get());
        return nested && nested->descriptors.empty();
    };
    const ObjectList& elements = container.descriptors;
    return bracketsOf(container) == kParentheses
               ? elements.empty()
               : std::all_of(elements.begin(), elements.end(), isEmptyContainer);
}

std::string enclosed(std::string_view brackets, const std::string& text) {
    return brackets.front() + text + brackets.back();
}

std::string termAlternatives(const std::vector<int>& ids) {
    std::string text;
    // The ids 3 and 7 give t3|t7.
    for (const int id : ids) text.append(text.empty() ? "t" : "|t").append(std::to_string(id));
    return text;
}

}  // namespace

CodedRules::CodedRules(PlexaML& model, ScoreTables& tables)
    : PlexamlRules(model), tables_(tables), parser_(tables), wildcardCandidates_(wildcardCandidates(model)) {}

void CodedRules::buildRules(const Category_& source) {
    // Subcategories go first, so their rules get lower positions than those of the category above
    // them.
    for (const auto& child : source.subCategories) buildRules(*child);

    Category& category = tables_.categories.lookup(source.getID());
    for (const auto& container : source.descriptorContainers) {
        Rule* const rule = makeRule(*container);
        if (!rule) continue;
        // Only rules that stand directly in a category get a lineage and a container; nested ones,
        // made inside makeRule(), credit nothing. A match counts for each category of the lineage,
        // but marks just the container of the category that holds the rule.
        rule->categories = category.lineage();
        rule->container = category.container;
        category.enter(*rule, &Descriptors::rules);
    }
}

Rule* CodedRules::makeRule(const DescriptorContainer_& source) {
    // Hollow rules are refused before writing, because an empty text link would come out as [] and
    // so ask for any link.
    if (isHollow(source) || !parser_.parse(ruleToCodedText(source))) return nullptr;

    // The reference is used again after the recursion below has added more rules, so tables_.rules
    // must keep its elements in place as it grows.
    Rule& rule = tables_.rules.emplace_back();
    rule.id = source.getID();
    // The rule's index in tables_.rules, which has to be taken while it is still the last element.
    rule.position = tables_.rules.size() - 1;
    rule.expression = parser_.expression();
    for (const int id : parser_.termIds()) rule.terms.push_back(&tables_.terms.lookup(id));
    makeTermSet(rule.terms);

    for (const auto& nested : objectsOf<DescriptorContainer_>(source.descriptors)) {
        if (Rule* const subRule = makeRule(*nested)) rule.subRules.push_back(subRule);
    }
    return &rule;
}

std::string CodedRules::ruleToCodedText(const DescriptorContainer_& rule) const {
    return writeContainer(rule, {});
}

std::string CodedRules::writeContainer(const DescriptorContainer_& container, Place place) const {
    checkNesting(place.depth);
    const std::string_view brackets = bracketsOf(container);
    // Only the outermost link or sequence opens a group; those inside learn of it through
    // place.inGroup.
    const bool opensGroup = brackets != kParentheses && !place.inGroup;

    std::vector<std::string> operands;
    for (const auto& element : container.descriptors) {
        if (const auto* nested = dynamic_cast<const DescriptorContainer_*>(element.get())) {
            operands.push_back(writeContainer(*nested, {place.depth + 1, place.inGroup || opensGroup}));
        } else if (const auto* descriptor = dynamic_cast<const Descriptor_*>(element.get())) {
            operands.push_back(writeDescriptor(*descriptor, brackets));
        }
    }
    // Empty text comes from elements that cannot be written, such as a concept without terms. Left
    // in, it would put an operator beside nothing.
    std::erase(operands, "");

    // Empty brackets are an operand only as a whole group, where they ask for any text link.
    const BoolOp op = container.getBoolOp();
    // With no operand left, an outermost link still gives [], while a nested, plain or negated
    // container gives empty text and drops out of its parent.
    if (operands.empty() && (!opensGroup || negates(op))) return "";
    const std::string body = join(operands, getOperatorText(op));
    // The inner parentheses make the negation cover the joined operands as a whole: a NOT over t5
    // gives (!(t5)).
    return enclosed(brackets, negates(op) ? '!' + enclosed(kParentheses, body) : body);
}

std::string CodedRules::writeDescriptor(const Descriptor_& descriptor, std::string_view brackets) const {
    switch (descriptor.getRefObjectType()) {
        case OBJ_TERM: return writeId('t', descriptor);
        case OBJ_TYPE: return writeId('y', descriptor);
        case OBJ_SUBSTRING: return expandSubstring(descriptor);
        case OBJ_CONCEPT: {
            // A concept takes the brackets of its container: terms 3 and 7 give [t3|t7] in a text
            // link and (t3|t7) in a plain container.
            const auto source = findConcept(model_, descriptor.getRefObjectID());
            return source && !source->termIds.empty() ? enclosed(brackets, termAlternatives(source->termIds))
                                                      : "";
        }
        default: return "";
    }
}

std::string CodedRules::writeId(char letter, const Descriptor_& descriptor) const {
    const int id = descriptor.getRefObjectID();
    // A term that the model lacks is written as t0 and remains an operand, whereas an unknown
    // concept is dropped.
    return letter +
           std::to_string(model_.findObjectByID(id, descriptor.getRefObjectType()) ? id : kMissingId);
}

std::string CodedRules::expandSubstring(const Descriptor_& descriptor) const {
    std::vector<int> ids = matchWildcard(descriptor, wildcardCandidates_);
    // A pattern without matches becomes (t0), since dropping the operand would change what the
    // rest of the rule asks for.
    if (ids.empty()) ids.push_back(kMissingId);
    return enclosed(kParentheses, termAlternatives(ids));
}

}  // namespace OVEX::qscore
