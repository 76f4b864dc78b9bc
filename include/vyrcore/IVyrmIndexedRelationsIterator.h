#pragma once

#include "common/Export.h"
#include "vyrcore/VyrmIndexedRelation.h"

namespace OVEX {

/// Walks the relations in the order of their keys. The caller deletes the iterator; the relations
/// stay the engine's and live as long as it does.
class OVEX_API IVyrmIndexedRelationsIterator {
public:
    IVyrmIndexedRelationsIterator() = default;
    IVyrmIndexedRelationsIterator(const IVyrmIndexedRelationsIterator&) = default;
    IVyrmIndexedRelationsIterator& operator=(const IVyrmIndexedRelationsIterator&) = default;
    virtual ~IVyrmIndexedRelationsIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual VyrmIndexedRelation* next() = 0;
};

}  // namespace OVEX
