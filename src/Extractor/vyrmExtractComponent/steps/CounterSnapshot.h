#pragma once

#include <vector>

#include "Extractor/vyrmExtractComponent/store/DocumentCounts.h"
#include "Extractor/vyrmExtractComponent/store/RelationStore.h"

namespace OVEX {

class VyrmDico;

/// What a dictionary has counted up to one moment, so that a failed pass can take its counts back.
class CounterSnapshot {
public:
    explicit CounterSnapshot(VyrmDico& dico);

    void restore() const;

private:
    struct Counters {
        VyrmConcept* term;
        int occurrences;
        int documents;
        int groupedDocuments;
    };

    VyrmDico& dico_;
    std::vector<Counters> terms_;
    RelationStore::Counts relations_;
    DocumentCounts::KeptTerms documentTerms_;
};

}  // namespace OVEX
