#pragma once

#include <memory>
#include <string>

namespace OVEX {

class IProjectServices;
class IVyrmConceptIterator;
class IVyrmDocumentIterator;
class IVyrmIndexedRelationsIterator;
class IVyrmPseudoTermsIterator;
class IVyrmPseudoTypesIterator;
class VyrmDico;

/// Counts the dictionary's concepts in the project's documents, and finds their text links.
/// The caller deletes the iterators, before the index.
class VyrmIndexImp0 {
public:
    /// The dictionary must outlive the index.
    explicit VyrmIndexImp0(VyrmDico& dico) : dico_(dico) {}
    VyrmIndexImp0(const VyrmIndexImp0&) = delete;
    VyrmIndexImp0& operator=(const VyrmIndexImp0&) = delete;
    /// Rewrites the pattern-matcher output with lead terms.
    ~VyrmIndexImp0();

    /// Compiles the text-link patterns, unless that was done. Throws CException 1305 for Japanese.
    void initialize();
    bool compileTlaPatterns();

    void addInput(const std::string& path, int kind, bool keep);
    void addDocumentList(const std::string& text, bool keep, bool raw);

    /// Indexes all documents on the resource's number of threads, and rethrows the first exception of any.
    /// Returns what the output repository stored.
    unsigned indexDocuments();
    /// Indexes one document after the other, on the caller's thread.
    IVyrmDocumentIterator* createDocumentIterator();

    /// Takes over the terms and groups of the project's input repository.
    void setLeadTermsFromRepository(int minOccurrences, int minDocuments);

    IVyrmConceptIterator* createLeadTermsIterator();
    IVyrmConceptIterator* createReverseLeadTermsIterator();
    IVyrmIndexedRelationsIterator* createIndexedRelationsIterator();
    IVyrmPseudoTermsIterator* createPseudoTermsIterator();
    IVyrmPseudoTypesIterator* createPseudoTypesIterator();

private:
    struct Walk;
    struct IteratorWalk;

    /// Initialized, before a pass begins.
    IProjectServices& initialized();

    VyrmDico& dico_;
};

class VyrmIndexFactory {
public:
    static std::unique_ptr<VyrmIndexImp0> createVyrmIndex(VyrmDico& dico) {
        return std::make_unique<VyrmIndexImp0>(dico);
    }
};

}  // namespace OVEX
