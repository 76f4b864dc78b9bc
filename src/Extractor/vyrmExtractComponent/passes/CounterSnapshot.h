#pragma once

#include <vector>

#include "vyrcore/VyrmConcept.h"

namespace OVEX {

/// The counters of some concepts at one moment, so that a failed pass can take its counts back.
class CounterSnapshot {
public:
    explicit CounterSnapshot(const std::vector<VyrmConcept*>& terms) {
        for (VyrmConcept* term : terms) {
            counters_.push_back({term, term->getXtrCounter(), term->getDocumentCounter(),
                                 static_cast<int>(term->getDocumentGroupedCounter())});
        }
    }

    void restore() const {
        for (const Counters& counters : counters_) {
            counters.term->setXtrCounter(counters.occurrences);
            counters.term->clearDocumentCounters();
            counters.term->setDocumentCounter(counters.documents);
            counters.term->setDocumentGroupedCounter(counters.groupedDocuments);
        }
    }

private:
    struct Counters {
        VyrmConcept* term;
        int occurrences;
        int documents;
        int groupedDocuments;
    };

    std::vector<Counters> counters_;
};

}  // namespace OVEX
