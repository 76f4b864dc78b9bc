#pragma once

#include <cstdint>
#include <string>

#include "common/Export.h"
#include "rulegrader/IMatchedCategory.h"

namespace OVEX {

/// One segment of a document with the categories that it matches; a document without segments
/// appears once, with segment number 0. A view, valid until its iterator advances.
class OVEX_API IScoredDocument {
public:
    /// An eLang value.
    virtual int getLanguage() const = 0;
    /// Counts the file inputs from 1; 0 for a text.
    virtual int getInputNumber() const = 0;
    virtual bool hasConvertedPath() const = 0;
    virtual const std::string& getConvertedPath() const = 0;
    /// The EncodingId of the input.
    virtual int getInputTag() const = 0;
    /// Empty for a text.
    virtual const std::string& getPath() const = 0;
    /// The document's sequence number, which keeps growing for the life of the scorer.
    virtual int getDocumentId() const = 0;
    /// The id that the document carries in its text, if any.
    virtual const std::string& getDocIdText() const = 0;
    virtual std::int64_t getSegmentNumber() const = 0;
    /// The number of different terms in the segment.
    virtual std::uint64_t getTermCount() const = 0;
    virtual int getElementCount() const = 0;
    /// The iterator belongs to the scorer and can be walked once.
    virtual IMatchedCategoriesIterator* getMatchedCategories() const = 0;

protected:
    ~IScoredDocument() = default;
};

/// Reads, indexes and scores the inputs as it advances, and passes on the engine's CExceptions.
/// The caller deletes it, before the scorer and before changing the scorer's inputs.
class OVEX_API IVyrmScoredDocumentIterator {
public:
    virtual ~IVyrmScoredDocumentIterator() = default;

    /// Moves on to the next segment: call it once before each next().
    virtual bool hasMore() = 0;
    virtual IScoredDocument* next() = 0;
};

}  // namespace OVEX
