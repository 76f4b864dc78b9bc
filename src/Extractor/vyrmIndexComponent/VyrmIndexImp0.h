#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "common/ParseProgress.h"

namespace OVEX {

class Document;
class IDocumentProcessorItem;
class IDocumentProcessorItemIterator;
class IVyrmConceptIterator;
class IVyrmDocumentIterator;
class IVyrmIndexedRelationsIterator;
class IVyrmPseudoTermsIterator;
class IVyrmPseudoTypesIterator;
class IVyrmRepository;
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
    friend class IVyrmDocumentIteratorIndexerImp;

    /// One pass over the documents, with what it needs of the resource.
    struct Pass {
        explicit Pass(VyrmIndexImp0& index);

        ParseProgress progress;
        bool applyTla;
        /// Where each segment goes; usually null.
        IVyrmRepository* repository = nullptr;
        std::unique_ptr<IDocumentProcessorItemIterator> items;
    };

    void beginPatternOutput(int thread, const IDocumentProcessorItem& item);
    /// Returns what the output repository stored.
    int indexDocument(Pass& pass, int thread, Document& document, IDocumentProcessorItem& item);
    int storeSegments(IVyrmRepository& repository, Document& document, const IDocumentProcessorItem& item);

    VyrmDico& dico_;
    std::mutex repositoryWrite_;
};

class VyrmIndexFactory {
public:
    static std::unique_ptr<VyrmIndexImp0> createVyrmIndex(VyrmDico& dico) {
        return std::make_unique<VyrmIndexImp0>(dico);
    }
};

}  // namespace OVEX
