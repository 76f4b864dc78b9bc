#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Extractor/vyrmIndexComponent/record/IndexedSegment.h"
#include "Extractor/vyrmIndexComponent/record/OccurrenceCounter.h"

namespace OVEX {

struct CandidateTally;
class IDocumentProcessorItem;

/// The index record of one document item: its identity and its segments. Each worker thread has one for
/// the length of a pass and resets it for every item; nothing in it is locked.
class Document {
public:
    virtual ~Document() = default;

    /// Takes a new identity and drops every segment. The stored count stays.
    void reset(int sequenceNumber, std::string_view inputId, int inputNumber, std::string_view path,
               std::string_view docId, int errorCode);
    /// The same, with the identity of the item.
    void reset(IDocumentProcessorItem& item);

    /// Appends an empty segment and makes it the current one. Pointers to earlier segments become invalid.
    IndexedSegment* addSegment(int number);
    /// Null before the first segment.
    const IndexedSegment* getCurrentSegment() const {
        return segments_.empty() ? nullptr : &segments_.back();
    }
    /// 0 before the first segment.
    int getCurrentSegmentNumber() const { return segments_.empty() ? 0 : segments_.back().getNumber(); }
    IIndexedSegmentIterator createSegmentIterator() const { return IIndexedSegmentIterator(segments_); }

    /// Counts an occurrence in the current segment, which must exist.
    void addTermOccurrence(VyrmConcept* term);
    /// Counts an occurrence of a candidate of the pass: in the current segment, which must then exist,
    /// when `inSegment`, and in the candidate's tally of documents by takeCandidates().
    void addCandidateOccurrence(VyrmConcept* term, CandidateTally& tally, bool inSegment);
    /// Counts the document once in the tally of each candidate met since reset(), and returns those
    /// candidates.
    std::vector<VyrmConcept*> takeCandidates();
    /// The same for a relation. True when it is the relation's first occurrence in the whole document.
    bool addRelationOccurrence(VyrmIndexedRelation* relation);
    /// Hands the occurrences counted so far to the current segment. Closing twice does no harm.
    void closeSegment();
    /// The terms counted since the last reset, each once, in the order of their first occurrence.
    const std::vector<VyrmConcept*>& getDistinctTerms() const { return distinctTerms_; }
    /// Notes one more token walked by the index's analysis.
    void countElement() { ++elementCount_; }

    int getSequenceNumber() const { return sequenceNumber_; }
    const std::string& getInputId() const { return inputId_; }
    int getInputNumber() const { return inputNumber_; }
    const std::string& getPath() const { return path_; }
    const std::string& getDocId() const { return docId_; }
    int getErrorCode() const { return errorCode_; }
    /// The name in the pattern output: the document id, or the path when there is none.
    const std::string& getName() const { return docId_.empty() ? path_ : docId_; }
    /// The number of tokens that the index's analysis walked.
    unsigned getElementCount() const { return elementCount_; }
    /// What the output repository answered when the segments were stored.
    int getStoredCount() const { return storedCount_; }
    void setStoredCount(int count) { storedCount_ = count; }

private:
    std::vector<IndexedSegment> segments_;
    int sequenceNumber_ = 0;
    std::string inputId_;
    std::string path_;
    int inputNumber_ = 0;
    std::string docId_;
    int errorCode_ = 0;
    unsigned elementCount_ = 0;
    int storedCount_ = 0;
    OccurrenceCounter<VyrmConcept> termCounter_;
    OccurrenceCounter<VyrmIndexedRelation> relationCounter_;
    std::vector<VyrmConcept*> distinctTerms_;
    /// Each candidate once, and those met since the last compaction, which sorts them out before the list
    /// passes twice what it held then: a long text names its candidates over and over.
    std::vector<std::pair<VyrmConcept*, CandidateTally*>> candidates_;
    std::size_t compactCandidatesAt_ = kFirstCandidateCompaction;

    static constexpr std::size_t kFirstCandidateCompaction = 1024;
    void compactCandidates();
};

}  // namespace OVEX
