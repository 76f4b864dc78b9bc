/*
 * Enters the resource's listed terms and the synonym rules' terms into the dictionary and marks
 * each resulting concept as forced. Both public functions go through forceTerm, which finds or
 * adds the concept. For the positive lists, the entries are first gathered into one vector,
 * because it is walked twice: once for inflected forms and once for the terms themselves.
 */
#include "Extractor/vyrmExtractComponent/steps/Forcing.h"

#include <algorithm>
#include <memory>

#include "Extractor/inflection/Flexion.h"
#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmGroupingComponent/rules/SynonymesLoader.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

struct PositiveTerm {
    std::string text;
    int inflect;
    int typeId;
};

std::vector<PositiveTerm> collectPositiveTerms(const IVyrmResource& resource) {
    std::vector<PositiveTerm> terms;
    std::vector<std::string> untyped;
    resource.getForcedExtractTerms(untyped);
    terms.reserve(untyped.size());
    // Untyped terms come first in the result, get an inflect value of 1 and carry the unknown
    // type.
    for (std::string& text : untyped) terms.push_back({std::move(text), 1, kUnknownTypeId});

    std::vector<VyrmResourceTypeTerm> entries;
    for (const std::unique_ptr<IVyrmResourceTypeIterator> types{resource.createTypeIterator()};
         types->hasMore();) {
        const IVyrmResourceType& type = *types->next();
        if (!type.hasTerms()) continue;
        type.getAddedTerms(entries);
        // The sort covers one type's entries; types stay in iterator order and equal texts in list
        // order.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.term < b.term; });
        for (VyrmResourceTypeTerm& entry : entries)
            terms.push_back({std::move(entry.term), entry.inflect, type.getId()});
    }
    return terms;
}

/// Null for an empty text.
VyrmConcept* forceTerm(VyrmDico& dico, const std::string& text, int typeId) {
    VyrmConcept* term = dico.findOrAddTerm(text, typeId);
    if (term != nullptr) term->setForcedTerm(true);
    return term;
}

}  // namespace

void forcePositiveDictionaries(VyrmDico& dico) {
    const IVyrmResource& resource = *dico.getProject()->getResource();
    const std::vector<PositiveTerm> terms = collectPositiveTerms(resource);

    // The terms come after all inflected forms, so that a listed term keeps the type of its own list.
    std::vector<std::string> forms;
    for (const PositiveTerm& term : terms) {
        // An entry with inflect 0 adds no forms here but is still forced itself by the second
        // loop.
        if (term.inflect == 0 || term.text.empty()) continue;
        flexion(resource.getLanguage(), term.text, forms, term.inflect);
        for (const std::string& form : forms) forceTerm(dico, form, term.typeId);
    }
    for (const PositiveTerm& term : terms) forceTerm(dico, term.text, term.typeId);
}

void forceSynonyms(VyrmDico& dico) {
    SynonymesForced synonyms;
    synonyms.load(*dico.getProject()->getResource());
    for (const std::string& text : synonyms.getTerms()) {
        VyrmConcept* term = forceTerm(dico, text, kNoTypeId);
        // Only the anti-link type is taken off here; whatever other type the concept has stays.
        if (term != nullptr && term->getTypeId() == kAntiLinkTypeId) term->setTypeId(kNoTypeId);
    }
}

}  // namespace OVEX
