#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// A term counted in one segment.
class OVEX_API IVyrmDocumentTerm {
public:
    IVyrmDocumentTerm() = default;
    IVyrmDocumentTerm(const IVyrmDocumentTerm&) = default;
    IVyrmDocumentTerm& operator=(const IVyrmDocumentTerm&) = default;
    virtual ~IVyrmDocumentTerm() = default;

    virtual int getId() const = 0;
    /// 0 when the term has no lead term.
    virtual int getLeadTermId() const = 0;
    virtual const std::string& getTerm() const = 0;
    /// The same as getTerm().
    virtual const std::string& getForm() const = 0;
    virtual int getTypeId() const = 0;
    /// The term's own type when it has no lead term.
    virtual int getLeadTermTypeId() const = 0;
    /// Occurrences in the segment.
    virtual int getCount() const = 0;
    /// Occurrences in all documents so far.
    virtual int getXtrCounter() const = 0;
    /// The same, with those of the terms attached to this one.
    virtual int getIdxGroupedCounter() const = 0;
    /// Sets the occurrences in all documents back to 0.
    virtual void clear() = 0;
};

}  // namespace OVEX
