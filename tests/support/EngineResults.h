/*
 * Turns what an engine's iterators yield into lines of text, so that tests can compare results as
 * plain lists of strings. Both functions take the engine as a template parameter and go through
 * the same walk, which passes items by reference.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/Iterators.h"
#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmIndexedRelationsIterator.h"
#include "vyrcore/IVyrmPseudoTermsIterator.h"
#include "vyrcore/VyrmConcept.h"
#include "vyrcore/VyrmIndexedRelation.h"

namespace OVEX::test {

using Lines = std::vector<std::string>;

/// Walks an engine's iterator and deletes it.
template <class Iterator, class Visit>
void walk(Iterator* iterator, Visit visit) {
    forEach(iterator, [&](auto* item) { visit(*item); });
}

/// "form/Type occurrences documents" for each group that occurs. `Engine` is the facade, or whatever
/// hands out the same iterators.
template <class Engine>
Lines leadTermsOf(Engine& engine) {
    Lines lines;
    walk(engine.createLeadTermsIterator(), [&](VyrmConcept& lead) {
        if (lead.getIdxGroupedCounter() == 0) return;
        lines.push_back(lead.getSurface() + '/' + lead.getTypeName() + ' ' +
                        std::to_string(lead.getIdxGroupedCounter()) + ' ' +
                        std::to_string(lead.getDocumentGroupedCounter()));
    });
    return lines;
}

/// "term+term occurrences documents" for each relation, sorted.
template <class Engine>
Lines relationsOf(Engine& engine) {
    // Relations hold only term ids, so the forms are gathered first, from concepts and pseudo
    // terms alike. An id found in neither makes at() throw below.
    std::map<int, std::string> forms;
    const auto note = [&](VyrmConcept& term) { forms[term.getId()] = term.getSurface(); };
    walk(engine.createConceptIterator(true), note);
    walk(engine.createPseudoTermsIterator(), note);

    Lines lines;
    walk(engine.createIndexedRelationsIterator(), [&](VyrmIndexedRelation& relation) {
        std::vector<std::pair<int, int>> slots;
        relation.getElsPairs(slots);
        std::string line;
        // Two slots with the forms Paris and Lyon, 3 occurrences and 2 documents give "Paris+Lyon
        // 3 2".
        for (const auto& slot : slots) line += (line.empty() ? "" : "+") + forms.at(slot.first);
        lines.push_back(line + ' ' + std::to_string(relation.getNbOcc()) + ' ' +
                        std::to_string(relation.getNbDocs()));
    });
    // Makes the result independent of the order in which the engine yields relations.
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace OVEX::test
