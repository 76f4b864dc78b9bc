#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace OVEX {

class VyrmConcept;
class VyrmIndexedRelation;

/// A concept or relation of the dictionary, and how often a segment holds it.
template <typename Object>
class IndexedSegmentEntry {
public:
    explicit IndexedSegmentEntry(Object* object) : object_(object) {}

    Object* getObject() const { return object_; }
    int getCount() const { return count_; }
    void countOccurrence() { ++count_; }

private:
    Object* object_;
    int count_ = 0;
};

using TermEntry = IndexedSegmentEntry<VyrmConcept>;
using RelationEntry = IndexedSegmentEntry<VyrmIndexedRelation>;

/// Walks segments or entries where they lie; it is valid until their document is reset.
/// A default-made one is empty.
template <typename Element>
class IndexIterator {
public:
    IndexIterator() = default;
    explicit IndexIterator(std::span<const Element> elements) : rest_(elements) {}

    bool hasMore() const { return !rest_.empty(); }
    const Element* next() {
        const Element* element = &rest_.front();
        rest_ = rest_.subspan(1);
        return element;
    }

private:
    std::span<const Element> rest_;
};

class IndexedSegment;
using IIndexedSegmentIterator = IndexIterator<IndexedSegment>;
using IIndexedSegmentTermsIterator = IndexIterator<TermEntry>;
using IIndexedSegmentRelationsIterator = IndexIterator<RelationEntry>;

/// A stretch of a document with the terms and relations in it. It is empty until the document closes it.
class IndexedSegment {
public:
    explicit IndexedSegment(int number) : number_(number) {}

    /// Unique among all documents of one dictionary.
    int getNumber() const { return number_; }
    std::size_t getTermCount() const { return terms_.size(); }

    /// The terms, in the order in which the text first names them.
    IIndexedSegmentTermsIterator createTermsIterator() const { return IIndexedSegmentTermsIterator(terms_); }
    /// The relations, in the order of their string ids.
    IIndexedSegmentRelationsIterator createRelationsIterator() const {
        return IIndexedSegmentRelationsIterator(relations_);
    }

private:
    friend class Document;

    int number_;
    std::vector<TermEntry> terms_;
    std::vector<RelationEntry> relations_;
};

}  // namespace OVEX
