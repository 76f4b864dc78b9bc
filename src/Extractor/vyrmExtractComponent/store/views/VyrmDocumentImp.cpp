/*
 * Shows one segment of a document, with its terms and relations, through the public interfaces
 * without copying the indexed data. show() sets the pointers that the getters forward to, so it
 * must come before any of them. The iterators hand out one reusable view object each, which every
 * next() points at another entry. Terms come either as the segment lists them, or merged under
 * their lead terms with counts added up.
 */
#include "Extractor/vyrmExtractComponent/store/views/VyrmDocumentImp.h"

#include <algorithm>
#include <vector>

#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "vyrcore/IDocumentProcessorItem.h"
#include "vyrcore/VyrmConcept.h"
#include "vyrcore/VyrmIndexedRelation.h"

namespace OVEX {
namespace {

// The term is borrowed from the segment's entries; only the count belongs to this pair.
struct CountedTerm {
    VyrmConcept* term = nullptr;
    int count = 0;
};

// A term without a leader leads itself, so callers never get null for a term that exists.
VyrmConcept* leadOrSelf(VyrmConcept* term) {
    return term->getTermLeader() != nullptr ? term->getTermLeader() : term;
}

// A window on one term and its count. It has no term until show() is called, and the getters do
// not check for that.
class IVyrmDocumentTermImp final : public IVyrmDocumentTerm {
public:
    IVyrmDocumentTerm* show(CountedTerm shown) {
        term_ = shown.term;
        count_ = shown.count;
        return this;
    }

    int getId() const override { return term_->getId(); }
    int getLeadTermId() const override { return term_->getLeadTermId(); }
    const std::string& getTerm() const override { return term_->getSurface(); }
    const std::string& getForm() const override { return term_->getSurface(); }
    int getTypeId() const override { return term_->getTypeId(); }
    // For a term without a leader this is the term's own type.
    int getLeadTermTypeId() const override { return leadOrSelf(term_)->getTypeId(); }
    int getCount() const override { return count_; }
    int getXtrCounter() const override { return term_->getXtrCounter(); }
    int getIdxGroupedCounter() const override { return term_->getIdxGroupedCounter(); }
    // This reaches the term itself and not just the view, so whatever else uses that term sees the
    // effect.
    void clear() override { term_->clear(); }

private:
    VyrmConcept* term_ = nullptr;
    int count_ = 0;
};

class IVyrmDocumentTermIteratorImp final : public IVyrmDocumentTermIterator {
public:
    explicit IVyrmDocumentTermIteratorImp(const IndexedSegment& segment)
        : entries_(segment.createTermsIterator()) {}

    bool hasMore() override { return entries_.hasMore(); }
    // The result points to the iterator's own view. It changes with the following next() and dies
    // with the iterator, so callers must copy what they want to keep.
    IVyrmDocumentTerm* next() override {
        if (!hasMore()) return nullptr;
        const TermEntry* entry = entries_.next();
        return view_.show({entry->getObject(), entry->getCount()});
    }

private:
    IIndexedSegmentTermsIterator entries_;
    IVyrmDocumentTermImp view_;
};

/// Yields the lead terms in the order of their ids, each with the occurrences of its whole group.
class IVyrmDocumentLeadTermIteratorImp final : public IVyrmDocumentTermIterator {
public:
    // All entries are read here, each replaced by its leader but with its own count. A leader
    // therefore appears even when only other members of its group occur in the segment.
    explicit IVyrmDocumentLeadTermIteratorImp(const IndexedSegment& segment) {
        leads_.reserve(segment.getTermCount());
        for (auto entries = segment.createTermsIterator(); entries.hasMore();) {
            const TermEntry* entry = entries.next();
            leads_.push_back({leadOrSelf(entry->getObject()), entry->getCount()});
        }
        // A model may give two terms one id; the surface still keeps each term's entries together.
        std::sort(leads_.begin(), leads_.end(), [](const CountedTerm& a, const CountedTerm& b) {
            if (a.term->getId() != b.term->getId()) return a.term->getId() < b.term->getId();
            return a.term->getSurface() < b.term->getSurface();
        });
    }

    bool hasMore() override { return position_ < leads_.size(); }
    IVyrmDocumentTerm* next() override {
        if (!hasMore()) return nullptr;
        // The sum starts at 0 because the loop also counts the entry at position_. If a leader
        // occurs 2 times and a member of its group 3 times, the two entries give one term with
        // count 5.
        CountedTerm sum{leads_[position_].term, 0};
        while (hasMore() && leads_[position_].term == sum.term) sum.count += leads_[position_++].count;
        return view_.show(sum);
    }

private:
    std::vector<CountedTerm> leads_;
    std::size_t position_ = 0;
    IVyrmDocumentTermImp view_;
};

// The count comes from the segment's entry and everything else from the relation it points to, so
// the entry must outlive the view's use.
class IVyrmDocumentRelationImp final : public IVyrmDocumentRelation {
public:
    IVyrmDocumentRelation* show(const RelationEntry* entry) {
        entry_ = entry;
        return this;
    }

    int getId() const override { return relation().getId(); }
    std::int64_t getCount() const override { return entry_->getCount(); }
    std::string getElsString() const override { return relation().getElsString(); }
    void getElsPairs(std::vector<std::pair<int, int>>& out) const override { relation().getElsPairs(out); }
    void getPseudoElsPairs(std::vector<std::pair<int, int>>& out) const override {
        relation().getPseudoElsPairs(out);
    }
    std::string getElsPairsString() const override { return relation().getElsPairsString(); }

private:
    const VyrmIndexedRelation& relation() const { return *entry_->getObject(); }

    const RelationEntry* entry_ = nullptr;
};

class IVyrmDocumentRelationsIteratorImp final : public IVyrmDocumentRelationsIterator {
public:
    explicit IVyrmDocumentRelationsIteratorImp(const IndexedSegment& segment)
        : entries_(segment.createRelationsIterator()) {}

    bool hasMore() override { return entries_.hasMore(); }
    // As with terms, one view serves all relations, and a pointer from an earlier call shows the
    // newest one.
    IVyrmDocumentRelation* next() override { return hasMore() ? view_.show(entries_.next()) : nullptr; }

private:
    IIndexedSegmentRelationsIterator entries_;
    IVyrmDocumentRelationImp view_;
};

}  // namespace

void VyrmDocumentImp::show(const Document& document, const IndexedSegment* segment,
                           const IDocumentProcessorItem& item) {
    // A document without a segment gets this empty one, shared by all views. segment_ is thus
    // never null after show(), and the getters and iterators need no test of their own.
    static const IndexedSegment kNoSegment(0);
    document_ = &document;
    segment_ = segment != nullptr ? segment : &kNoSegment;
    item_ = &item;
    // The path is copied because getConvertedPath() returns a reference to it. Unlike the other
    // values of the item, it is fixed until the next show().
    convertedPath_ = item.getConvertedPath();
}

int VyrmDocumentImp::getLanguage() const { return item_->getLanguage(); }
int VyrmDocumentImp::getInputNumber() const { return item_->getInputNumber(); }
bool VyrmDocumentImp::hasConvertedPath() const { return item_->hasConvertedPath(); }
int VyrmDocumentImp::getEncodingId() const { return item_->getEncodingId(); }

const std::string& VyrmDocumentImp::getPath() const { return document_->getPath(); }
int VyrmDocumentImp::getSequenceNumber() const { return document_->getSequenceNumber(); }
const std::string& VyrmDocumentImp::getInputId() const { return document_->getInputId(); }
const std::string& VyrmDocumentImp::getDocId() const { return document_->getDocId(); }
int VyrmDocumentImp::getElementCount() const { return static_cast<int>(document_->getElementCount()); }

std::int64_t VyrmDocumentImp::getSegmentNumber() const { return segment_->getNumber(); }
std::uint64_t VyrmDocumentImp::getSegmentTermCount() const { return segment_->getTermCount(); }

// Each call makes a new iterator with its own position, and nothing here keeps the pointer. The
// lead form sorts all terms when it is made, while the plain form reads them as it goes.
IVyrmDocumentTermIterator* VyrmDocumentImp::createTermIterator(bool leadTerms) const {
    if (leadTerms) return new IVyrmDocumentLeadTermIteratorImp(*segment_);
    return new IVyrmDocumentTermIteratorImp(*segment_);
}

IVyrmDocumentRelationsIterator* VyrmDocumentImp::createRelationsIterator() const {
    return new IVyrmDocumentRelationsIteratorImp(*segment_);
}

}  // namespace OVEX
