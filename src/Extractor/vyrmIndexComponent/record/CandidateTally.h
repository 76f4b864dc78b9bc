#pragma once

#include <atomic>

namespace OVEX {

/// What a pass has met of a candidate. Its type may change until the pass ends, and with it whether it
/// counts at all, so the candidate's own counters wait for ExtractedConceptsManager::settleCounts().
struct CandidateTally {
    std::atomic<int> occurrences{0};
    /// Documents in which the pass counted occurrences by document.
    std::atomic<int> documents{0};
};

}  // namespace OVEX
