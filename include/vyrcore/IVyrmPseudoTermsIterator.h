#pragma once

#include "common/Export.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {

/// Walks the pseudo terms in form order. The caller deletes the iterator; the terms stay the
/// engine's and live as long as it does.
class OVEX_API IVyrmPseudoTermsIterator {
public:
    IVyrmPseudoTermsIterator() = default;
    IVyrmPseudoTermsIterator(const IVyrmPseudoTermsIterator&) = default;
    IVyrmPseudoTermsIterator& operator=(const IVyrmPseudoTermsIterator&) = default;
    virtual ~IVyrmPseudoTermsIterator() = default;

    /// May move on: call it exactly once before each next().
    virtual bool hasMore() = 0;
    virtual VyrmConcept* next() = 0;
};

}  // namespace OVEX
