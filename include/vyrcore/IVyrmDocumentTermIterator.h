#pragma once

#include "common/Export.h"
#include "vyrcore/IVyrmDocumentTerm.h"

namespace OVEX {

/// Walks the terms of one segment, in no particular order. The caller deletes the iterator; each
/// next() overwrites the view that the previous one returned.
class OVEX_API IVyrmDocumentTermIterator {
public:
    IVyrmDocumentTermIterator() = default;
    IVyrmDocumentTermIterator(const IVyrmDocumentTermIterator&) = default;
    IVyrmDocumentTermIterator& operator=(const IVyrmDocumentTermIterator&) = default;
    virtual ~IVyrmDocumentTermIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual IVyrmDocumentTerm* next() = 0;
};

}  // namespace OVEX
