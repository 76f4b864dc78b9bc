// What a repository hands out. The caller deletes an iterator; an item stays the iterator's and is
// valid until the following next().
#pragma once

#include <cstdint>
#include <string>

#include "common/Export.h"

namespace OVEX {

/// A term that an earlier run or a user has settled.
class OVEX_API IRepositoryTerm {
public:
    virtual int getId() const = 0;
    virtual int getTypeId() const = 0;
    virtual std::string getForm() const = 0;
    /// The term's own id when it follows no other term.
    virtual int getLeadTermId() const = 0;
    virtual int getNbOcc() const = 0;
    virtual int getNbDocs() const = 0;
    virtual bool isLeadTerm() const = 0;
    virtual bool hasLeadTerm() const = 0;
    /// Whether the term is to be indexed.
    virtual bool getIdx() const = 0;

protected:
    ~IRepositoryTerm() = default;
};

/// Stays usable after its repository and the repository's model are gone.
class OVEX_API IRepositoryTermsIterator {
public:
    virtual ~IRepositoryTermsIterator() = default;
    /// Whether a term remains: ask before each next().
    virtual bool hasMore() = 0;
    virtual const IRepositoryTerm* next() = 0;
};

/// A document that a database repository has recorded.
class OVEX_API IRepositoryDocument {
public:
    virtual ~IRepositoryDocument() = default;
    virtual std::string getPath() const = 0;
    virtual int getSequenceNumber() const = 0;
    virtual std::int64_t getStart() const = 0;
    virtual std::int64_t getLength() const = 0;
    virtual std::string getConvertedPath() const = 0;
    virtual int getLanguage() const = 0;
    virtual int getEncoding() const = 0;
    virtual int getErrorCode() const = 0;
};

class OVEX_API IRepositoryDocumentsIterator {
public:
    virtual ~IRepositoryDocumentsIterator() = default;
    virtual bool hasMore() = 0;
    virtual const IRepositoryDocument* next() = 0;
};

// The other items of a database repository. This library hands out none of them.

class OVEX_API IRepositoryExtractedTerm {
public:
    virtual ~IRepositoryExtractedTerm() = default;
};

class OVEX_API IRepositoryExtractedTermsIterator {
public:
    virtual ~IRepositoryExtractedTermsIterator() = default;
};

class OVEX_API IRepositoryType {
public:
    virtual ~IRepositoryType() = default;
};

class OVEX_API IRepositoryTypesIterator {
public:
    virtual ~IRepositoryTypesIterator() = default;
};

}  // namespace OVEX
