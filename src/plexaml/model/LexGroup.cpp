/*
 * Replaces the content of a lexGroup_ on merge, and finds or changes its elements by term id. The
 * id methods walk the mixed element list and act on just the terms or just the concepts in it.
 */
#include "plexaml/LexGroup.h"

#include <algorithm>

#include "plexaml/Term.h"
#include "plexaml/model/Elements.h"
#include "plexaml/model/TypeRenumbering.h"

namespace OVEX {

void lexGroup_::setOutputLeadTermsForm(const std::set<std::string>& forms) {
    outputLeadTermsForm_ = boost::make_shared<std::set<std::string>>(forms);
}

void lexGroup_::merge(boost::shared_ptr<lexGroup_> other) {
    // The assignment would bring in the other group's forms, so this local pointer carries the
    // present ones across it.
    auto forms = outputLeadTermsForm_;
    *this = *other;
    outputLeadTermsForm_ = std::move(forms);
}

void lexGroup_::findAndOrphanizedLeadTermIdGreaterThan(int bound) {
    forEachOf<Term_>(elements, [bound](Term_& term) {
        if (term.getID() > bound) term.setXtr(false);
    });
}

void lexGroup_::getConceptsHavingLeadTermIdGreaterThan(int bound, std::vector<int>& ids) const {
    forEachOf<Concept_>(elements, [&](const Concept_& element) {
        const auto isAbove = [bound](int id) { return id > bound; };
        if (std::any_of(element.termIds.begin(), element.termIds.end(), isAbove))
            ids.push_back(element.getID());
    });
}

void lexGroup_::getConceptsHavingTermWithNewType(boost::shared_ptr<lexGroup_> group, const IdMap& termIdMap,
                                                 ConceptsWithGroups& changed) {
    for (const auto& element : objectsOf<Concept_>(elements)) {
        bool renumbered = false;
        // renumber() stands left of the || so that it runs for each id; the other way round, ids
        // after the first hit would keep their old values.
        for (int& id : element->termIds) renumbered = renumber(id, termIdMap) || renumbered;
        if (renumbered) changed.emplace_back(element, group);
    }
}

}  // namespace OVEX
