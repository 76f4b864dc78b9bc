#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/Iterators.h"
#include "support/NativeResourceBuilder.h"
#include "vyrcore/IVyrMine.h"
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

/// An engine with a native resource directory. A test that uses it links vyrm_api.
struct TestEngine : NativeResourceBuilder {
    TestEngine() { engine->setWorkDir(folder.path() + '/'); }

    IVyrMine* operator->() { return engine.get(); }

    /// Loads the directory as it is now.
    void load() { engine->loadNativeResources(directory(), {}, {}); }

    /// The native resource takes two passes only for text links together with fuzzy grouping.
    void useTwoPasses() {
        preferences.setApplyTla(true);
        preferences.setFuzzyGrouping(true);
    }

    void add(const Lines& texts) {
        for (const std::string& text : texts) engine->addText(text);
    }

    void run() {
        engine->extractDocuments();
        engine->group();
        engine->indexDocuments(false);
    }

    /// "form/Type occurrences documents" for each group that occurs.
    Lines leadTerms() {
        Lines lines;
        walk(engine->createLeadTermsIterator(), [&](VyrmConcept& lead) {
            if (lead.getIdxGroupedCounter() == 0) return;
            lines.push_back(lead.getSurface() + '/' + lead.getTypeName() + ' ' +
                            std::to_string(lead.getIdxGroupedCounter()) + ' ' +
                            std::to_string(lead.getDocumentGroupedCounter()));
        });
        return lines;
    }

    /// "term+term occurrences documents" for each relation, sorted.
    Lines relations() {
        std::map<int, std::string> forms;
        const auto note = [&](VyrmConcept& term) { forms[term.getId()] = term.getSurface(); };
        walk(engine->createConceptIterator(true), note);
        walk(engine->createPseudoTermsIterator(), note);

        Lines lines;
        walk(engine->createIndexedRelationsIterator(), [&](VyrmIndexedRelation& relation) {
            std::vector<std::pair<int, int>> slots;
            relation.getElsPairs(slots);
            std::string line;
            for (const auto& slot : slots) line += (line.empty() ? "" : "+") + forms.at(slot.first);
            lines.push_back(line + ' ' + std::to_string(relation.getNbOcc()) + ' ' +
                            std::to_string(relation.getNbDocs()));
        });
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    std::unique_ptr<IVyrMine> engine{VyrMineFactory::createVyrMine(callback, 0)};
};

}  // namespace OVEX::test
