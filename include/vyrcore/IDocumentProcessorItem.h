#pragma once

#include <cstdint>
#include <string>

#include "common/Export.h"

namespace OVEX {

/// One document of a pass: where it comes from, and its prepared text or the reason it was skipped.
/// The texts are the item's and stay valid until it is filled again or deleted; none is null, and an
/// absent one is empty, except where noted.
class OVEX_API IDocumentProcessorItem {
public:
    virtual ~IDocumentProcessorItem() = default;

    /// The id that a list file or a document list gave to the input.
    virtual const char* getInputId() const = 0;
    /// The id found in the text, behind the marker that starts the document.
    virtual const char* getDocId() const = 0;
    /// Counts the file inputs from 1; 0 for an in-memory text.
    virtual int getInputNumber() const = 0;
    /// Counts the items that the processor has made, from 1.
    virtual int getSequenceNumber() const = 0;
    virtual const char* getPath() const = 0;
    virtual bool hasConvertedPath() const = 0;
    virtual const char* getConvertedPath() const = 0;

    virtual bool hasError() const = 0;
    /// An engine message code, or 0.
    virtual int getErrorCode() const = 0;
    virtual std::string getErrorMessage() const = 0;

    /// The prepared text, in the default encoding. Empty after an error or in a pass without cleansing.
    virtual const char* getText() const = 0;
    /// The whole text of the input, or null. A file's text is there only until the pass moves on, so
    /// threads that share an iterator read it under the lock that guards the iterator.
    virtual const char* getInputText() const = 0;
    /// Where the document lies in the input's text, in bytes.
    virtual std::int64_t getStartOffset() const = 0;
    virtual std::int64_t getLength() const = 0;
    /// What the item stands for in IDocumentProcessor::getTotalSize(), for progress reports.
    virtual std::uint32_t getSize() const = 0;
    virtual int getLanguage() const = 0;
    virtual int getEncodingId() const = 0;
};

/// Drives one pass over the documents. The caller deletes it; it must not be used after the processor
/// has gone or has begun another pass. Threads may share it, each with an item of its own, when they
/// call hasMore() and next() under one lock.
class OVEX_API IDocumentProcessorItemIterator {
public:
    virtual ~IDocumentProcessorItemIterator() = default;

    /// Once false, it stays false.
    virtual bool hasMore() = 0;
    /// Fills `item`, which must have been made by the engine, with the next document and returns it.
    /// A document that cannot be read or is refused comes as an item with an error code.
    virtual IDocumentProcessorItem* next(IDocumentProcessorItem* item) = 0;
};

}  // namespace OVEX
