#pragma once

#include <string>

#include "common/Export.h"
#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmIndexedRelationsIterator.h"
#include "vyrcore/IVyrmPseudoTermsIterator.h"
#include "vyrcore/IVyrmPseudoTypesIterator.h"

namespace OVEX {

class ICallback;

/// The store of an engine's concepts and relations. The caller deletes the iterators; what they
/// yield stays the store's. Threads and failure are as for the IVyrMine that it serves.
///
/// The input operations hand documents to the project's document processor. Unless `keepConcepts`
/// is set, they first set every concept's occurrence count back to 0.
class OVEX_API IVyrmExtract {
public:
    IVyrmExtract() = default;
    IVyrmExtract(const IVyrmExtract&) = default;
    IVyrmExtract& operator=(const IVyrmExtract&) = default;
    virtual ~IVyrmExtract() = default;

    /// Compiles the text-link patterns and opens their output, once. Throws CException 1115 or 1116
    /// when the patterns do not compile; a later call tries again.
    virtual void initialize() = 0;
    virtual void reserved2() = 0;

    /// Makes a folder the only input.
    virtual void addDirectory(const std::string& path, const std::string&, bool, ICallback*,
                              bool keepConcepts) = 0;
    virtual void addDirectory(const std::string& path, ICallback*, bool keepConcepts) = 0;
    /// Makes a folder (kind 0) or a list file (kind 1) the only input.
    virtual void addInput(const std::string& path, int kind, const void*, bool keepConcepts) = 0;
    /// Adds a document list or a plain text; the earlier inputs stay when `keepConcepts` is set.
    virtual void addDocumentList(const std::string& text, ICallback*, bool keepConcepts, bool flag) = 0;
    virtual void addDocumentList(const std::string& text, const void*, bool keepConcepts, bool flag) = 0;

    /// The terms in form order; `withType5` includes the excluded ones.
    virtual IVyrmConceptIterator* createConceptIterator(bool withType5) = 0;
    virtual IVyrmConceptIterator* createLeadTermsIterator() = 0;
    /// Always null.
    virtual void* reserved10() = 0;
    /// Always null.
    virtual void* reserved11() = 0;
    virtual IVyrmIndexedRelationsIterator* createIndexedRelationsIterator() = 0;
    virtual IVyrmPseudoTermsIterator* createPseudoTermsIterator() = 0;
    virtual IVyrmPseudoTypesIterator* createPseudoTypesIterator() = 0;

    /// The term that spans the whole text, or null.
    virtual VyrmConcept* findTerm(const std::string& text) const = 0;
    /// Always null.
    virtual void* reserved16() = 0;
};

/// A base for callers' own stores; it adds no operation.
class OVEX_API VyrmExtract : public IVyrmExtract {};

}  // namespace OVEX
