#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// A term or rule that made a category match. It belongs to the scorer; its count holds until the
/// next document is scored.
class OVEX_API IContributor {
public:
    /// The values of getKind(), which are the text model's object types.
    static constexpr int kTerm = 1;
    static constexpr int kConcept = 2;
    static constexpr int kSequence = 16;
    static constexpr int kRule = 0x2000000;

    virtual ~IContributor() = default;

    virtual int getKind() const = 0;
    /// The id that the model gives the term or rule.
    virtual int getId() const = 0;
    /// A term's form, in the model's encoding. A rule has no name.
    virtual const std::string& getName() const = 0;
    virtual float getWeight() const = 0;
    /// A term's type, else 0.
    virtual int getTypeId() const = 0;
    /// A term's occurrences in the scored document, else 0. A rule that holds lists all the terms
    /// that it names, so a term's count may be 0 too.
    virtual int getCount() const = 0;
};

/// Yields the terms of the rules that hold, rule by rule and in id order, and then the rules.
/// The caller deletes the iterator; it is valid until the next document is scored.
class OVEX_API IContributorsIterator {
public:
    virtual ~IContributorsIterator() = default;

    virtual bool hasMore() = 0;
    virtual IContributor* next() = 0;
};

}  // namespace OVEX
