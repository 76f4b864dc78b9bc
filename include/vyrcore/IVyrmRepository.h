#pragma once

#include <string>
#include <vector>

#include "common/Export.h"
#include "vyrcore/IRepositoryItems.h"

namespace OVEX {

class IVyrmType;
class ICallback;
class IDocumentProcessorItem;
class IVyrmDocument;
class VyrmConcept;
class VyrmIndexedRelation;
class VyrmPseudoType;

/// Where the engine takes known terms from and where it puts its results. One thread at a time.
///
/// The store operations answer whether they stored their argument, which stays the caller's. The
/// text-model repository is read-only: it stores nothing and answers false or 0.
class OVEX_API IVyrmRepository {
public:
    virtual ~IVyrmRepository() = default;

    virtual void setPath(std::string path) = 0;
    virtual std::string getPath() const = 0;
    /// Whether the repository is now open for results.
    virtual bool openRepository() = 0;
    /// Ends the output, with the values given to IVyrmProject::finishOutputRepository.
    virtual void finish(int, int, int) = 0;
    virtual void saveResources() = 0;

    virtual bool storeLanguage(int language) = 0;
    virtual bool storeDocument(IDocumentProcessorItem& document) = 0;
    virtual bool storeType(const IVyrmType& type) = 0;
    virtual bool storeTerm(const VyrmConcept& term) = 0;
    virtual bool storeRelation(const VyrmIndexedRelation& relation) = 0;
    virtual bool storePseudoTerm(const VyrmConcept& term) = 0;
    virtual bool storePseudoType(const VyrmPseudoType& type) = 0;
    /// Answers how many matches were stored.
    virtual unsigned storeDocumentMatches(IVyrmDocument& document) = 0;
    virtual bool storeTermLinks(const VyrmConcept& term) = 0;
    virtual bool storeSummary(std::vector<int> counts) = 0;

    /// Each lead term, followed by its follow terms. The first iterator reads the file at the path,
    /// and throws CException when that fails. The caller deletes the iterator.
    virtual IRepositoryTermsIterator* createLeadFollowTermsIterator() = 0;
    /// The terms that text-link patterns made up; otherwise like createLeadFollowTermsIterator.
    virtual IRepositoryTermsIterator* createPseudoTermsIterator() = 0;
    /// Null when the repository records no documents. The caller deletes the iterator.
    virtual IRepositoryDocumentsIterator* createDocumentsIterator() = 0;

    /// Adds what a minimal model leaves out.
    virtual void completeContent() = 0;
};

enum RepositoryKind : int { kDatabaseRepository = 0, kTextModelRepository = 1 };

class OVEX_API VyrmRepositoryFactory {
public:
    /// Null for kDatabaseRepository, which this library does not have; a text-model repository for any
    /// other kind. The caller deletes it.
    static IVyrmRepository* createRepository(ICallback& callback, int kind);
};

}  // namespace OVEX
