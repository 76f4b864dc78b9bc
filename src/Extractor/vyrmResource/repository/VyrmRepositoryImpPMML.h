#pragma once

#include <memory>

#include "vyrcore/IVyrmRepository.h"

namespace OVEX {

class PlexaML;

/// A read-only repository over a text model, given as a file (setPath) or as a document (setModel).
class VyrmRepositoryImpPMML final : public IVyrmRepository {
public:
    VyrmRepositoryImpPMML();
    ~VyrmRepositoryImpPMML() override;

    void setPath(std::string path) override { path_ = std::move(path); }
    std::string getPath() const override { return path_; }
    bool openRepository() override { return false; }
    void finish(int, int, int) override {}
    void saveResources() override {}

    bool storeLanguage(int) override { return false; }
    bool storeDocument(IDocumentProcessorItem&) override { return false; }
    bool storeType(const IVyrmType&) override { return false; }
    bool storeTerm(const VyrmConcept&) override { return false; }
    bool storeRelation(const VyrmIndexedRelation&) override { return false; }
    bool storePseudoTerm(const VyrmConcept&) override { return false; }
    bool storePseudoType(const VyrmPseudoType&) override { return false; }
    unsigned storeDocumentMatches(IVyrmDocument&) override { return 0; }
    bool storeTermLinks(const VyrmConcept&) override { return false; }
    bool storeSummary(std::vector<int>) override { return false; }

    IRepositoryTermsIterator* createLeadFollowTermsIterator() override;
    IRepositoryTermsIterator* createPseudoTermsIterator() override;
    IRepositoryDocumentsIterator* createDocumentsIterator() override { return nullptr; }

    void completeContent() override {}

    /// Uses `model` in place of the file. It stays the caller's, who keeps it alive while iterators
    /// are created.
    void setModel(PlexaML* model);

private:
    PlexaML& model();

    std::string path_;
    PlexaML* model_ = nullptr;
    std::unique_ptr<PlexaML> parsedModel_;
};

}  // namespace OVEX
