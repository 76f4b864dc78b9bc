#pragma once

#include "common/Export.h"
#include "vyrcore/IVyrmDocument.h"

namespace OVEX {

/// Analyses documents one at a time, on the caller's thread, and shows one segment per step; a
/// document without segments takes one step. The caller deletes the iterator. A view, and every
/// iterator made from it, is valid until the next hasMore(), which throws CException when the
/// analysis fails or is cancelled.
class OVEX_API IVyrmDocumentIterator {
public:
    IVyrmDocumentIterator() = default;
    IVyrmDocumentIterator(const IVyrmDocumentIterator&) = default;
    IVyrmDocumentIterator& operator=(const IVyrmDocumentIterator&) = default;
    virtual ~IVyrmDocumentIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual IVyrmDocument* next() = 0;
};

/// An interface for callers' own collections of documents. The engine hands out none.
class OVEX_API IDocumentIterator {
public:
    virtual ~IDocumentIterator() = default;
    virtual bool hasMore() = 0;
    virtual IVyrmDocument* next() = 0;
};

}  // namespace OVEX
