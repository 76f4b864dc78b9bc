/*
 * Presents the terms of a text model through the repository interface. The model is the one given
 * to setModel or, failing that, is parsed from path_ when an iterator is first requested. Each
 * iterator receives adapters that share ownership of the model's terms.
 */
#include "Extractor/vyrmResource/repository/VyrmRepositoryImpPMML.h"

#include "Extractor/vyrmResource/RecordIterator.h"
#include "common/encoding/Encodings.h"
#include "plexaml/PlexaML.h"

namespace OVEX {
namespace {

/// A model keeps no counts that the engine could use, so they are 0.
class RepositoryTermImpPMML final : public IRepositoryTerm {
public:
    explicit RepositoryTermImpPMML(TypedTerm term) : term_(std::move(term.first)), typeId_(term.second) {}

    int getId() const override { return term_->getID(); }
    int getTypeId() const override { return typeId_; }
    std::string getForm() const override { return term_->getForm(); }
    // A term without a lead term counts as its own: term 7 with kNoId gives 7, and with lead term
    // 3 gives 3.
    int getLeadTermId() const override {
        return term_->getLeadTerm() == kNoId ? getId() : term_->getLeadTerm();
    }
    int getNbOcc() const override { return 0; }
    int getNbDocs() const override { return 0; }
    bool isLeadTerm() const override { return false; }
    bool hasLeadTerm() const override { return term_->getLeadTerm() > 0; }
    bool getIdx() const override { return term_->getIdx(); }

private:
    boost::shared_ptr<Term_> term_;
    int typeId_;
};

IRepositoryTermsIterator* newTermsIterator(const TypedTerms& terms) {
    return newIterator<IRepositoryTermsIterator>(
        std::vector<RepositoryTermImpPMML>(terms.begin(), terms.end()));
}

}  // namespace

// A database kind gives null; otherwise the caller receives a new object to delete.
IVyrmRepository* VyrmRepositoryFactory::createRepository(ICallback& /*callback*/, int kind) {
    return kind == kDatabaseRepository ? nullptr : new VyrmRepositoryImpPMML;
}

// Defined here because the header only declares PlexaML, and the unique_ptr member needs the
// complete type to delete it.
VyrmRepositoryImpPMML::VyrmRepositoryImpPMML() = default;
VyrmRepositoryImpPMML::~VyrmRepositoryImpPMML() = default;

// A null `model` makes the next request parse the file again.
void VyrmRepositoryImpPMML::setModel(PlexaML* model) {
    parsedModel_.reset();
    model_ = model;
}

PlexaML& VyrmRepositoryImpPMML::model() {
    if (!model_) {
        auto parsed = std::make_unique<PlexaML>();
        parsed->parseFromFile(path_, kEncodingWindows1252);
        // Stored only after parsing, so an exception leaves model_ null and a later call retries.
        parsedModel_ = std::move(parsed);
        model_ = parsedModel_.get();
    }
    return *model_;
}

IRepositoryTermsIterator* VyrmRepositoryImpPMML::createLeadFollowTermsIterator() {
    TypedTerms terms;
    // Without a text model the iterator is empty, not null.
    if (const auto textModel = model().getTextModel()) textModel->getLeadFollowTerms(terms);
    return newTermsIterator(terms);
}

IRepositoryTermsIterator* VyrmRepositoryImpPMML::createPseudoTermsIterator() {
    TypedTerms terms;
    if (const auto textModel = model().getTextModel()) textModel->getPseudoTerms(terms);
    return newTermsIterator(terms);
}

}  // namespace OVEX
