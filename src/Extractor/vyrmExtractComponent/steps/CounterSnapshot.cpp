/*
 * Records the counters of the dictionary's terms and pseudo terms, together with its relation
 * counts and kept document terms, and writes them back on request.
 */
#include "Extractor/vyrmExtractComponent/steps/CounterSnapshot.h"

#include <memory>

#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"

namespace OVEX {

CounterSnapshot::CounterSnapshot(VyrmDico& dico)
    : dico_(dico),
      relations_(dico.getRelations().getCounts()),
      documentTerms_(dico.getDocumentCounts().getKept()) {
    std::vector<VyrmConcept*> terms = dico.getConcepts(kSelectTermsAndPseudo);
    const std::unique_ptr<IVyrmPseudoTermsIterator> pseudoTerms{dico.createPseudoTermsIterator()};
    while (pseudoTerms->hasMore()) terms.push_back(pseudoTerms->next());

    for (VyrmConcept* term : terms) {
        // Only pointers are kept, so the concepts have to outlive the snapshot.
        terms_.push_back({term, term->getXtrCounter(), term->getDocumentCounter(),
                          static_cast<int>(term->getDocumentGroupedCounter())});
    }
}

void CounterSnapshot::restore() const {
    // This also covers the pseudo terms that were made since.
    dico_.clearIndexCounters();
    // Written after the clearing, which would otherwise wipe these values; concepts made since the
    // snapshot are not listed and stay cleared.
    for (const Counters& counters : terms_) {
        counters.term->setXtrCounter(counters.occurrences);
        counters.term->setDocumentCounter(counters.documents);
        counters.term->setDocumentGroupedCounter(counters.groupedDocuments);
    }
    dico_.restoreCounts(relations_, documentTerms_);
}

}  // namespace OVEX
