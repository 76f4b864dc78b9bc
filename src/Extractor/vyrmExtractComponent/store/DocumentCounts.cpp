/*
 * Counts in how many documents terms and their groups occur, and can count the groups anew from
 * the kept lists when leaders have changed.
 */
#include "Extractor/vyrmExtractComponent/store/DocumentCounts.h"

#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

// Follows leaders up to one that has none or is marked as a leader itself; a term without a leader
// is its own end.
VyrmConcept& endOfChain(VyrmConcept* term) {
    while (term->getTermLeader() != nullptr && !term->isTermLeader()) term = term->getTermLeader();
    return *term;
}

}  // namespace

void DocumentCounts::count(std::span<VyrmConcept* const> terms, bool keep,
                           std::span<VyrmConcept* const> candidates) {
    if (terms.empty() && (candidates.empty() || !keep)) return;
    const std::lock_guard lock(mutex_);
    ++lastDocument_;
    for (VyrmConcept* term : terms) {
        term->incrementDocCounter(lastDocument_);
        endOfChain(term).incrementGrpDocCounter(lastDocument_);
    }
    if (!keep) return;
    kept_.insert(kept_.end(), terms.begin(), terms.end());
    kept_.insert(kept_.end(), candidates.begin(), candidates.end());
    // Closes this document's list: A, B, null, C, null stands for two documents when recountGroups
    // walks it.
    kept_.push_back(nullptr);
}

void DocumentCounts::recountGroups() {
    for (VyrmConcept* term : kept_) {
        if (term != nullptr) endOfChain(term).setDocumentGroupedCounter(0);
    }
    ++lastDocument_;
    for (VyrmConcept* term : kept_) {
        if (term == nullptr) {
            ++lastDocument_;
        } else {
            endOfChain(term).incrementGrpDocCounter(lastDocument_);
        }
    }
}

}  // namespace OVEX
