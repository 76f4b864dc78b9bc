#pragma once

#include "common/Export.h"
#include "vyrcore/IVyrmType.h"

namespace OVEX {

/// Walks the types in name order. The caller deletes the iterator; the types stay the engine's and
/// live until its language or its resources change.
class OVEX_API IVyrmTypeIterator {
public:
    IVyrmTypeIterator() = default;
    IVyrmTypeIterator(const IVyrmTypeIterator&) = default;
    IVyrmTypeIterator& operator=(const IVyrmTypeIterator&) = default;
    virtual ~IVyrmTypeIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual IVyrmType* next() = 0;
};

}  // namespace OVEX
