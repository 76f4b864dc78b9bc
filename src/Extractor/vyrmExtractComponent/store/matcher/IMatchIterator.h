#pragma once

#include "vyrcore/MatchedElem.h"

namespace OVEX {

/// Walks the elements of a term matcher. It must not outlive the matcher or see it change.
class IMatchIterator {
public:
    virtual ~IMatchIterator() = default;
    /// Moves on to the next element of a selected kind.
    virtual bool hasMore() = 0;
    /// The element that the last hasMore() found.
    virtual MatchedElem* next() = 0;
};

}  // namespace OVEX
