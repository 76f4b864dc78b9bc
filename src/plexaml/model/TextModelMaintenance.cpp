// The operations that change a text model as a whole: merging, sorting, renumbering and retiring.

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "plexaml/TermVector.h"
#include "plexaml/TextModel.h"
#include "plexaml/model/Elements.h"
#include "plexaml/model/ListMerges.h"
#include "plexaml/model/TypeRenumbering.h"

namespace OVEX {
namespace {

// Relation groups are left out on purpose of the callers' branches: they are matched by their
// terms instead of by id.
bool holdsTerms(const lexGroup_& group) {
    return group.hasRole(kLeadTermsRole) || group.hasRole(kFollowTermsRole) ||
           group.hasRole(kPseudoTermsRole);
}

void mergeTerms(lexGroup_& group, const lexGroup_& incoming) {
    // Plain pointers are enough here: appending to the list may move its shared pointers, but not
    // the terms they point to.
    std::unordered_map<int, Term_*> termWithId(group.elements.size());
    forEachOf<Term_>(group.elements, [&](Term_& term) { termWithId.try_emplace(term.getID(), &term); });
    for (auto& term : objectsOf<Term_>(incoming.elements)) {
        if (const auto known = termWithId.find(term->getID()); known != termWithId.end()) {
            // Term_::merge updates only the counts and the used flag, so the known term keeps its
            // form and its place in the list.
            known->second->merge(std::move(term));
        } else {
            group.elements.push_back(std::move(term));
        }
    }
}

/// Of several relations between the same terms, the one with the lowest id is merged into.
void mergeRelations(lexGroup_& group, const lexGroup_& incoming) {
    // An ordered map, so the loop below meets the lowest id first and try_emplace then refuses the
    // others. If relations 12 and 4 join the same terms, 4 is the one kept in relationOfTerms.
    std::map<int, TermVector_*> relationWithId;
    forEachOf<TermVector_>(group.elements, [&](TermVector_& relation) {
        relationWithId.try_emplace(relation.getID(), &relation);
    });
    std::map<std::vector<int>, TermVector_*> relationOfTerms;
    for (const auto& [id, relation] : relationWithId)
        relationOfTerms.try_emplace(relation->termIds, relation);

    for (const auto& relation : objectsOf<TermVector_>(incoming.elements)) {
        // The order of the term ids counts: 1, 2 and 2, 1 are different keys. An incoming relation
        // without a counterpart is not added, and for a match only the used flag is carried over.
        const auto known = relationOfTerms.find(relation->termIds);
        if (known != relationOfTerms.end()) known->second->merge(relation);
    }
}

// Decides for each operand of a rule whether its target still exists, and gives terms their new
// ids on the way. Types are listed if they live, concepts if they are dead, so an id on neither
// list dangles as a type but stands as a concept.
struct OperandRenumbering {
    std::unordered_set<int> liveTypes;
    std::unordered_set<int> deadConcepts;
    // The highest term id that stands without an entry in termIdMap.
    int termBound;
    IdMap termIdMap;

    /// Returns false when the operand dangles.
    bool apply(Descriptor_& operand) const {
        int id = operand.getRefObjectID();
        switch (operand.getRefObjectType()) {
            case OBJ_TYPE: return liveTypes.contains(id);
            case OBJ_CONCEPT: return !deadConcepts.contains(id);
            case OBJ_TERM:
                // The map is asked before the bound. With a bound of 100 and 250 mapped to 90,
                // operand 250 becomes 90, operand 80 stays and operand 130 dangles. Only the local
                // copy has changed at this point, hence the setter below.
                if (!renumber(id, termIdMap)) return id <= termBound;
                operand.setRefObjectID(id);
                return true;
            default: return true;
        }
    }

    /// Stops, and returns false, at the first operand that dangles. Nested rules come last.
    bool apply(const DescriptorContainer_& rule) const {
        const auto applyToAll = [this](const auto& items) {
            return std::all_of(items.begin(), items.end(),
                               [this](const auto& item) { return this->apply(*item); });
        };
        return applyToAll(objectsOf<Descriptor_>(rule.descriptors)) &&
               applyToAll(objectsOf<DescriptorContainer_>(rule.descriptors));
    }
};

}  // namespace

// The role and the figures are taken from the other model as they are, while groups, view and
// index are merged piece by piece.
void TextModel_::merge(boost::shared_ptr<TextModel_> other) {
    role_ = other->role_;
    nbTermsInView_ = other->nbTermsInView_;
    nbTermsOccTotal_ = other->nbTermsOccTotal_;
    ontologyLinksAvailable_ = other->ontologyLinksAvailable_;
    mergeLexGroups(lexGroups, other->lexGroups);
    // A model without a view leaves the present one alone; mergeView also reads the name of its
    // argument and so must not get null.
    if (other->view_) mergeView(other->view_);
    mergePart(index_, other->index_);
}

// Without a view of its own, the model shares the other's object instead of copying it. Two views
// are merged only if their names agree apart from case; otherwise the present one stays unchanged.
void TextModel_::mergeView(const boost::shared_ptr<ParameterContainer_>& view) {
    if (!view_) {
        setView(view);
    } else if (equalsNoCase(view_->getName(), view->getName())) {
        view_->merge(view);
    }
}

void TextModel_::mergeTermLexGroups(boost::shared_ptr<lexGroup_> group, bool replace) {
    if (!holdsTerms(*group) && !group->hasRole(kRelationsRole)) return;
    // The counterpart must agree in both type and role, so lead terms of type 3 never mix with
    // follow terms of type 3.
    const auto match = std::find_if(lexGroups.begin(), lexGroups.end(), [&](const auto& candidate) {
        return candidate->getType() == group->getType() && candidate->hasRole(group->getRole());
    });
    // Without a counterpart, a group of terms joins the model as a whole, but a group of relations
    // is left out. With one, `replace` swaps the element list and skips the merging by id or by
    // terms.
    if (match == lexGroups.end()) {
        if (holdsTerms(*group)) lexGroups.push_back(std::move(group));
    } else if (replace) {
        (*match)->elements = group->elements;
    } else if (holdsTerms(*group)) {
        mergeTerms(**match, *group);
    } else {
        mergeRelations(**match, *group);
    }
}

void TextModel_::sortLexGroups() {
    // Orders by kind, and groups of terms also by descending role. Other groups of one kind
    // compare as equal, and the stable sort keeps them in their present order.
    std::stable_sort(lexGroups.begin(), lexGroups.end(), [](const auto& a, const auto& b) {
        const ObjectType kind = a->getGroupObjectType();
        if (kind != b->getGroupObjectType()) return kind < b->getGroupObjectType();
        return kind == OBJ_TERM && a->getRole() > b->getRole();
    });
}

void TextModel_::getConceptsHavingTermWithNewType(const IdMap& termIdMap, ConceptsWithGroups& changed) {
    for (const auto& group : lexGroups) {
        if (group->getGroupObjectType() == OBJ_CONCEPT)
            group->getConceptsHavingTermWithNewType(group, termIdMap, changed);
    }
}

void TextModel_::orphanizeLeadTermsHavingIdGreaterThan(int bound) {
    for (const auto& group : lexGroups) {
        // Groups that hold only follow terms are passed over. One that has both roles is still
        // handled once.
        if (group->hasRole(kLeadTermsRole) || group->hasRole(kPseudoTermsRole)) {
            group->findAndOrphanizedLeadTermIdGreaterThan(bound);
        }
    }
}

// The two lists mean opposite things: `typeIds` names the types that still exist, `conceptIds` the
// concepts that are gone. Swapping them would compile without complaint.
void TextModel_::orphanizeDescriptors(const std::vector<int>& typeIds, const std::vector<int>& conceptIds,
                                      int termBound, IdMap termIdMap) {
    const OperandRenumbering renumbering{{typeIds.begin(), typeIds.end()},
                                         {conceptIds.begin(), conceptIds.end()},
                                         termBound,
                                         std::move(termIdMap)};
    // The rules are shared with the model, so new term ids set on their operands take effect in
    // the model itself.
    for (const auto& rule : topLevelRules()) renumbering.apply(*rule);
}

void TextModel_::clearIndex() {
    // The index object is kept and emptied, so others that point to it see the cleared state too.
    if (!index_) return;
    index_->files.clear();
    index_->matches.clear();
    index_->setFileCount(0);
    index_->setDocCount(0);
    index_->setSegmentCount(0);
    index_->setDocsUncategorized(0);
    index_->setDocsUncategorizable(0);
}

}  // namespace OVEX
