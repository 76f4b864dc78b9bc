/*
 * Gathers the occurrences of one document in two counters and moves them into the last segment
 * when it is closed. The expected order is reset(), then addSegment(), counting and closeSegment()
 * for each segment. Candidates go into a list of their own that runs across segments until
 * takeCandidates() empties it.
 */
#include "Extractor/vyrmIndexComponent/record/Document.h"

#include <algorithm>

#include "Extractor/vyrmIndexComponent/record/CandidateTally.h"
#include "vyrcore/IDocumentProcessorItem.h"
#include "vyrcore/VyrmIndexedRelation.h"

namespace OVEX {

// Occurrences not yet handed over by closeSegment() are lost here, and so are candidates not yet
// taken, whose tallies then miss this document.
void Document::reset(int sequenceNumber, std::string_view inputId, int inputNumber, std::string_view path,
                     std::string_view docId, int errorCode) {
    sequenceNumber_ = sequenceNumber;
    inputId_ = inputId;
    inputNumber_ = inputNumber;
    path_ = path;
    docId_ = docId;
    errorCode_ = errorCode;
    elementCount_ = 0;
    segments_.clear();
    termCounter_.startDocument();
    relationCounter_.startDocument();
    distinctTerms_.clear();
    candidates_.clear();
    compactCandidatesAt_ = kFirstCandidateCompaction;
}

void Document::reset(IDocumentProcessorItem& item) {
    reset(item.getSequenceNumber(), item.getInputId(), item.getInputNumber(), item.getPath(), item.getDocId(),
          item.getErrorCode());
}

IndexedSegment* Document::addSegment(int number) { return &segments_.emplace_back(number); }

void Document::addTermOccurrence(VyrmConcept* term) {
    if (termCounter_.count(term)) distinctTerms_.push_back(term);
}

void Document::addCandidateOccurrence(VyrmConcept* term, CandidateTally& tally, bool inSegment) {
    // Only a repeat in direct succession is caught here; other duplicates wait for the compaction.
    if (candidates_.empty() || candidates_.back().first != term) {
        if (candidates_.size() >= compactCandidatesAt_) compactCandidates();
        candidates_.emplace_back(term, &tally);
    }
    if (inSegment) termCounter_.count(term);
}

void Document::compactCandidates() {
    // Sorting brings equal pairs together, as std::unique drops only neighbours.
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    // With 300 distinct candidates the next compaction comes at 1024 entries, with 900 at 1800, so
    // sorting stays rare as the list grows.
    compactCandidatesAt_ = std::max(kFirstCandidateCompaction, 2 * candidates_.size());
}

std::vector<VyrmConcept*> Document::takeCandidates() {
    compactCandidates();
    compactCandidatesAt_ = kFirstCandidateCompaction;
    std::vector<VyrmConcept*> terms;
    terms.reserve(candidates_.size());
    for (const auto& [term, tally] : candidates_) {
        // The compaction above left each candidate once, so this adds one per document. Relaxed
        // order is enough for a plain sum.
        tally->documents.fetch_add(1, std::memory_order_relaxed);
        terms.push_back(term);
    }
    candidates_.clear();
    return terms;
}

bool Document::addRelationOccurrence(VyrmIndexedRelation* relation) {
    return relationCounter_.count(relation);
}

void Document::closeSegment() {
    // Without a segment the counts stay in the counters.
    if (segments_.empty()) return;
    IndexedSegment& segment = segments_.back();
    termCounter_.closeSegment(segment.terms_);
    relationCounter_.closeSegment(segment.relations_);
    // Relations with the same string id keep the order in which they were first counted.
    std::stable_sort(segment.relations_.begin(), segment.relations_.end(),
                     [](const RelationEntry& a, const RelationEntry& b) {
                         return a.getObject()->getStringId() < b.getObject()->getStringId();
                     });
}

}  // namespace OVEX
