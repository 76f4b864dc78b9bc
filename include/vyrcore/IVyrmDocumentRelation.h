#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/Export.h"

namespace OVEX {

/// A relation counted in one segment. Its elements are those of VyrmIndexedRelation.
class OVEX_API IVyrmDocumentRelation {
public:
    IVyrmDocumentRelation() = default;
    IVyrmDocumentRelation(const IVyrmDocumentRelation&) = default;
    IVyrmDocumentRelation& operator=(const IVyrmDocumentRelation&) = default;
    virtual ~IVyrmDocumentRelation() = default;

    virtual int getId() const = 0;
    /// Occurrences in the segment.
    virtual std::int64_t getCount() const = 0;
    virtual std::string getElsString() const = 0;
    /// Appends the concept id and the type id of each slot.
    virtual void getElsPairs(std::vector<std::pair<int, int>>& out) const = 0;
    /// The same for the slots that hold a pseudo term.
    virtual void getPseudoElsPairs(std::vector<std::pair<int, int>>& out) const = 0;
    virtual std::string getElsPairsString() const = 0;
};

}  // namespace OVEX
