#pragma once

#include "common/Export.h"
#include "vyrcore/IVyrmDocumentRelation.h"

namespace OVEX {

/// Walks the relations of one segment. The caller deletes the iterator; each next() overwrites the
/// view that the previous one returned.
class OVEX_API IVyrmDocumentRelationsIterator {
public:
    IVyrmDocumentRelationsIterator() = default;
    IVyrmDocumentRelationsIterator(const IVyrmDocumentRelationsIterator&) = default;
    IVyrmDocumentRelationsIterator& operator=(const IVyrmDocumentRelationsIterator&) = default;
    virtual ~IVyrmDocumentRelationsIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual IVyrmDocumentRelation* next() = 0;
};

}  // namespace OVEX
