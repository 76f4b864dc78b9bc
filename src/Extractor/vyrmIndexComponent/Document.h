#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Extractor/textlink/Sentence.h"
#include "Extractor/vyrmIndexComponent/IndexedSegment.h"
#include "Extractor/vyrmIndexComponent/OccurrenceCounter.h"

namespace OVEX {

struct CandidateTally;
class IDocumentProcessorItem;
class LanguageDictionnaryParser;
class ParseProgress;
class PosPatternSet;
class VyrmDico;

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

    /// Extraction: cuts the item's text into terms by the patterns and counts them in the dictionary, which
    /// gains the new ones. A text shorter than `minLength` is left alone.
    ///
    /// With `indexOccurrences` the terms are also counted in this record, and the document, which the
    /// caller has begun in the pattern output, is ended there on every path. With `buildSentences` the
    /// text-link patterns are applied. Throws CException 0 when the progress is cancelled.
    void analyzeText(VyrmDico& dico, ParseProgress& progress, int thread, IDocumentProcessorItem& item,
                     LanguageDictionnaryParser& parser, const PosPatternSet& patterns, unsigned minLength,
                     bool indexOccurrences, bool buildSentences);

    /// Indexing: counts the dictionary's concepts in the item's text, segment by segment. The pattern output
    /// is left to the caller.
    void analyzeIndexText(VyrmDico& dico, ParseProgress& progress, int thread, IDocumentProcessorItem& item,
                          bool applyTla);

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

    int getSequenceNumber() const { return sequenceNumber_; }
    const std::string& getInputId() const { return inputId_; }
    int getInputNumber() const { return inputNumber_; }
    const std::string& getPath() const { return path_; }
    const std::string& getDocId() const { return docId_; }
    int getErrorCode() const { return errorCode_; }
    /// The name in the pattern output: the document id, or the path when there is none.
    const std::string& getName() const { return docId_.empty() ? path_ : docId_; }
    /// The number of tokens that analyzeIndexText() walked.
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
    std::vector<std::pair<VyrmConcept*, CandidateTally*>> candidates_;
    /// Kept from item to item for the room that its tokens have.
    Sentence sentence_;
};

}  // namespace OVEX
