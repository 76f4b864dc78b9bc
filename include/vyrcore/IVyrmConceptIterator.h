#pragma once

#include "common/Export.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {

/// Walks concepts. The caller deletes the iterator and adds no term while it is in use; the
/// concepts stay the engine's and live as long as it does.
class OVEX_API IVyrmConceptIterator {
public:
    IVyrmConceptIterator() = default;
    IVyrmConceptIterator(const IVyrmConceptIterator&) = default;
    IVyrmConceptIterator& operator=(const IVyrmConceptIterator&) = default;
    virtual ~IVyrmConceptIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual VyrmConcept* next() = 0;
};

}  // namespace OVEX
