#pragma once

#include "common/Export.h"
#include "vyrcore/VyrmPseudoType.h"

namespace OVEX {

/// Walks the pseudo types in name order. The caller deletes the iterator; each next() overwrites
/// the record that the previous one returned.
class OVEX_API IVyrmPseudoTypesIterator {
public:
    IVyrmPseudoTypesIterator() = default;
    IVyrmPseudoTypesIterator(const IVyrmPseudoTypesIterator&) = default;
    IVyrmPseudoTypesIterator& operator=(const IVyrmPseudoTypesIterator&) = default;
    virtual ~IVyrmPseudoTypesIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual VyrmPseudoType* next() = 0;
};

}  // namespace OVEX
