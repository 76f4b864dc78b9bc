#pragma once

#include <cstdint>
#include <string>

#include "common/Export.h"
#include "vyrcore/IVyrmDocumentRelationsIterator.h"
#include "vyrcore/IVyrmDocumentTermIterator.h"

namespace OVEX {

/// One segment of an analysed document, together with the identity of the document.
/// A view that belongs to its IVyrmDocumentIterator, valid until that advances.
class OVEX_API IVyrmDocument {
public:
    IVyrmDocument() = default;
    IVyrmDocument(const IVyrmDocument&) = default;
    IVyrmDocument& operator=(const IVyrmDocument&) = default;
    virtual ~IVyrmDocument() = default;

    virtual int getLanguage() const = 0;
    /// The number, from 1, of the input that the document came from.
    virtual int getInputNumber() const = 0;
    virtual bool hasConvertedPath() const = 0;
    virtual const std::string& getConvertedPath() const = 0;
    virtual int getEncodingId() const = 0;
    virtual const std::string& getPath() const = 0;
    /// The document's number in processing order.
    virtual int getSequenceNumber() const = 0;
    /// The id given with the input.
    virtual const std::string& getInputId() const = 0;
    /// The id found in the document's text.
    virtual const std::string& getDocId() const = 0;
    /// Unique within the engine; 0 when the document has no segment.
    virtual std::int64_t getSegmentNumber() const = 0;
    /// The number of different terms in the segment.
    virtual std::uint64_t getSegmentTermCount() const = 0;
    /// The number of words, blanks and marks that indexing met in the whole document.
    virtual int getElementCount() const = 0;

    /// The segment's terms; with `leadTerms`, one entry for each lead term with the counts of its
    /// group added up. The caller deletes the iterator.
    virtual IVyrmDocumentTermIterator* createTermIterator(bool leadTerms) const = 0;
    /// The caller deletes the iterator.
    virtual IVyrmDocumentRelationsIterator* createRelationsIterator() const = 0;
    /// The same as createTermIterator(): the caller deletes the iterator.
    virtual IVyrmDocumentTermIterator* getTermIterator(bool leadTerms) const = 0;
};

}  // namespace OVEX
