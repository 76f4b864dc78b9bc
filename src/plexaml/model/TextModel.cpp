// The queries of a text model. What changes a model as a whole is in TextModelMaintenance.cpp.

#include "plexaml/TextModel.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "common/strings/Strings.h"
#include "plexaml/PlexaML.h"
#include "plexaml/model/Elements.h"

namespace OVEX {
namespace {

/// A rule's own type operands come before those of its nested rules.
void getTypeDescriptors(const DescriptorContainer_& rule, std::unordered_set<int>& seen,
                        std::vector<int>& ids) {
    // The set `seen` is shared by the whole recursion, so an id is added once, at its first use. A
    // rule on types 5 and 8 whose nested rule uses 5 and 2 gives 5, 8, 2.
    forEachOf<Descriptor_>(rule.descriptors, [&](const Descriptor_& operand) {
        const int id = operand.getRefObjectID();
        if (operand.getRefObjectType() == OBJ_TYPE && seen.insert(id).second) ids.push_back(id);
    });
    forEachOf<DescriptorContainer_>(rule.descriptors,
                                    [&](const auto& nested) { getTypeDescriptors(nested, seen, ids); });
}

}  // namespace

void TextModel_::setView(boost::shared_ptr<ParameterContainer_> view) {
    // The argument is moved from here, so the test below has to look at the member. A null view
    // takes the current one away.
    view_ = std::move(view);
    if (view_) view_->setElementName("view");
}

void TextModel_::setOutputLeadTermsForm(const std::set<std::string>& forms) {
    // All groups share this one copy, so later changes to the caller's set do not reach them. A
    // group that joins the model afterwards does not get the forms from this call.
    outputLeadTermsForm_ = boost::make_shared<std::set<std::string>>(forms);
    for (const auto& group : lexGroups) group->setOutputLeadTermsForm(outputLeadTermsForm_);
}

// Pairs each term with the type of the group that holds it, in the order of the groups and of
// their elements. Most queries on terms below build on this.
TypedTerms TextModel_::termsOf(std::string_view role) const {
    TypedTerms terms;
    for (const auto& group : lexGroups) {
        if (!group->hasRole(role)) continue;
        for (auto& term : objectsOf<Term_>(group->elements))
            terms.emplace_back(std::move(term), group->getType());
    }
    return terms;
}

// Takes the categories that stand directly in a group and does not descend into their
// subCategories. The pointers are shared with the model, so a change made to a returned rule is a
// change to the model.
SharedList<DescriptorContainer_> TextModel_::topLevelRules() const {
    SharedList<DescriptorContainer_> rules;
    for (const auto& group : lexGroups) {
        if (group->getGroupObjectType() != OBJ_CATEGORY) continue;
        forEachOf<Category_>(group->elements, [&](const Category_& category) {
            rules.insert(rules.end(), category.descriptorContainers.begin(),
                         category.descriptorContainers.end());
        });
    }
    return rules;
}

void TextModel_::getLeadTermForms(std::set<std::string>& forms) const {
    for (const auto& [term, type] : termsOf(kLeadTermsRole)) forms.insert(term->getForm());
}

int TextModel_::getPseudoTermForms(std::set<std::string>& forms) const {
    for (const auto& [term, type] : termsOf(kPseudoTermsRole)) forms.insert(term->getForm());
    // Counts the whole set, including forms that the caller had put in before the call.
    return static_cast<int>(forms.size());
}

void TextModel_::getLeadTermAndPseudoTermForms(std::set<std::string>& forms) const {
    getLeadTermForms(forms);
    getPseudoTermForms(forms);
}

void TextModel_::getLeadTermIDs(std::vector<int>& ids) const {
    for (const auto& [term, type] : termsOf(kLeadTermsRole)) ids.push_back(term->getID());
}

void TextModel_::getPseudoTerms(TypedTerms& terms) const {
    for (auto& term : termsOf(kPseudoTermsRole)) terms.push_back(std::move(term));
}

void TextModel_::getLeadFollowTerms(TypedTerms& terms) {
    // The lookup in the loop reads only this map, so it must be filled first. It is emptied again
    // at the end, even if it held entries before the call.
    loadFollowTermsInMap();
    TypedTerms followers;
    for (const auto& lead : termsOf(kLeadTermsRole)) {
        terms.push_back(lead);
        // Clears `followers` before filling it, so each lead term is followed in the result by its
        // own followers and not by those of the lead before it.
        findTermsHavingLeadTerm(lead.first->getID(), followers);
        terms.insert(terms.end(), followers.begin(), followers.end());
    }
    unloadFollowTermsMap();
}

void TextModel_::getTermCounts(int& lead, int& follow, int& pseudo, int& relation) const {
    const auto count = [this](std::string_view role) {
        std::size_t total = 0;
        for (const auto& group : lexGroups) {
            // Counts elements of whatever class. A group that answers to two of the roles adds to
            // both totals.
            if (group->hasRole(role)) total += group->elements.size();
        }
        return static_cast<int>(total);
    };
    lead = count(kLeadTermsRole);
    follow = count(kFollowTermsRole);
    pseudo = count(kPseudoTermsRole);
    relation = count(kRelationsRole);
}

void TextModel_::getTermTokens(std::set<std::string>& words) const {
    for (const char* role : {kLeadTermsRole, kFollowTermsRole}) {
        for (const auto& [term, type] : termsOf(role)) {
            // The set keeps a word once: "credit card" and "card reader" together add three words,
            // not four.
            for (auto& word : splitString(term->getForm(), " ")) words.insert(std::move(word));
        }
    }
}

void TextModel_::getTermTypeMap(const PlexaML& document,
                                std::map<int, boost::shared_ptr<Type_>>& types) const {
    std::unordered_map<int, boost::shared_ptr<Type_>> typeWithId;
    for (const auto& container : document.typeContainers) {
        // If an id occurs in several containers, the first type found keeps it. The containers
        // inside text services are not searched.
        for (const auto& type : container->types) typeWithId.try_emplace(type->getID(), type);
    }
    // A type id found in no container yields a null pointer, so callers must be ready for null
    // values. A term that `types` knows already keeps its entry.
    for (const auto& [term, type] : termsOf(kLeadTermsRole))
        types.try_emplace(term->getID(), typeWithId[type]);
}

void TextModel_::loadFollowTermsInMap() {
    // The key is the id of the lead term, not of the follower, so that all followers of a lead can
    // be looked up together.
    for (const auto& follower : termsOf(kFollowTermsRole))
        followTermsMap_.emplace(follower.first->getLeadTerm(), follower);
}

void TextModel_::unloadFollowTermsMap() { followTermsMap_.clear(); }

void TextModel_::findTermsHavingLeadTerm(int leadTermId, TypedTerms& terms) const {
    terms.clear();
    for (auto [entry, end] = followTermsMap_.equal_range(leadTermId); entry != end; ++entry)
        terms.push_back(entry->second);
}

void TextModel_::loadLeadTermsInMap() {
    for (const auto& [term, type] : termsOf(kLeadTermsRole)) leadTermsMap_.emplace(term->getForm(), term);
}

void TextModel_::unloadLeadTermsMap() { leadTermsMap_.clear(); }

void TextModel_::findLeadTermByForm(const std::string& form, int typeId,
                                    boost::shared_ptr<Term_>& term) const {
    // Needs loadLeadTermsInMap first. Looks for the same form under a different type: if "bank" is
    // stored with type 7, asking with type 3 finds it, while asking with type 7 leaves `term` as
    // it was. Of several hits the last one stays.
    for (auto [entry, end] = leadTermsMap_.equal_range(form); entry != end; ++entry) {
        if (entry->second->getType() != typeId) term = entry->second;
    }
}

void TextModel_::getTypeIDsInCategories(std::vector<int>& ids) const {
    // Starts from the ids passed in, so those are not added a second time.
    std::unordered_set<int> seen(ids.begin(), ids.end());
    for (const auto& rule : topLevelRules()) getTypeDescriptors(*rule, seen, ids);
}

void TextModel_::getTypeNamesInCategories(const PlexaML& document, std::set<std::string>& names) const {
    std::vector<int> ids;
    getTypeIDsInCategories(ids);
    for (const auto& container : document.typeContainers) {
        // Made anew for each container, because erasing below uses it up. Within a container only
        // the first type with a wanted id gives its name, but another container can add its own
        // name for that id.
        std::unordered_set<int> wanted(ids.begin(), ids.end());
        for (const auto& type : container->types) {
            if (wanted.erase(type->getID()) > 0) names.insert(type->getName());
        }
    }
}

bool TextModel_::isSequenceOpDefinedInCategories() const {
    const auto rules = topLevelRules();
    // Stops at the first rule that has one; without rules the answer is false.
    return std::any_of(rules.begin(), rules.end(),
                       [](const auto& rule) { return rule->checkForTLADescriptors(); });
}

void TextModel_::getConceptsHavingLeadTermIdGreaterThan(int bound, std::vector<int>& ids) const {
    for (const auto& group : lexGroups) {
        if (group->getGroupObjectType() == OBJ_CONCEPT)
            group->getConceptsHavingLeadTermIdGreaterThan(bound, ids);
    }
}

}  // namespace OVEX
