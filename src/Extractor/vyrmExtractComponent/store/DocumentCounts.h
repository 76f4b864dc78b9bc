#pragma once

#include <mutex>
#include <span>
#include <utility>
#include <vector>

#include "common/threads/CacheLine.h"

namespace OVEX {

class VyrmConcept;

/// Counts documents in concepts and in their groups.
///
/// A concept tells documents apart by the number of the last one. The numbers are given out here, since
/// those of the documents start afresh with every set of inputs.
class alignas(kCacheLineSize) DocumentCounts {
public:
    /// The terms of one document after another, each document ended by a null pointer.
    using KeptTerms = std::vector<VyrmConcept*>;

    /// Counts one document in each of its terms and their lead terms. `keep` is for documents that are
    /// read before grouping and not again; the kept document also holds `candidates`, which are counted
    /// when their pass is settled. Safe to call from many threads.
    void count(std::span<VyrmConcept* const> terms, bool keep, std::span<VyrmConcept* const> candidates = {});
    /// Forgets the kept terms for which `drop` is true.
    template <typename Drop>
    void dropKept(Drop drop) {
        std::erase_if(kept_, [&](const VyrmConcept* term) { return term != nullptr && drop(*term); });
    }
    /// Counts the kept documents anew, in the groups as they are now.
    void recountGroups();

    const KeptTerms& getKept() const { return kept_; }
    void setKept(KeptTerms kept) { kept_ = std::move(kept); }

private:
    std::mutex mutex_;
    unsigned lastDocument_ = 0;
    KeptTerms kept_;
};

}  // namespace OVEX
