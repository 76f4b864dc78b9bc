#pragma once

#include "common/Export.h"

// Interfaces for callers that keep pattern matches of their own. The engine hands out none of them.

namespace OVEX {

struct PtnMatchPart;

class OVEX_API IPtnMatchPartsIterator {
public:
    virtual ~IPtnMatchPartsIterator() = default;
    virtual bool hasMore() = 0;
    virtual PtnMatchPart* next() = 0;
};

/// A pattern match in an indexed document.
class OVEX_API IVyrmIndexedDocumentPtnMatch {
public:
    virtual ~IVyrmIndexedDocumentPtnMatch() = default;
    virtual void reserved1() = 0;
    virtual void reserved2() = 0;
    virtual void reserved3() = 0;
    virtual void reserved4() = 0;
    virtual void reserved5() = 0;
};

class OVEX_API IVyrmIndexedDocumentPtnMatchesIterator {
public:
    virtual ~IVyrmIndexedDocumentPtnMatchesIterator() = default;
    virtual bool hasMore() = 0;
    virtual IVyrmIndexedDocumentPtnMatch* next() = 0;
};

}  // namespace OVEX
