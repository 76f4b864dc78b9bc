// The facade's operations on the output repository.

#include "Extractor/vyrMineApi/Preprocessing.h"
#include "Extractor/vyrMineApi/VyrMineImp0.h"
#include "Extractor/vyrmProjectComponent/IVyrmProject.h"
#include "common/Iterators.h"
#include "common/messages/Messages.h"
#include "docfilter/DocFilter.h"
#include "vyrcore/IDocumentProcessorItem.h"
#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmDocument.h"
#include "vyrcore/IVyrmDocumentTerm.h"
#include "vyrcore/IVyrmDocumentTermIterator.h"
#include "vyrcore/IVyrmIndexedRelationsIterator.h"
#include "vyrcore/IVyrmPseudoTermsIterator.h"
#include "vyrcore/IVyrmPseudoTypesIterator.h"
#include "vyrcore/IVyrmRepository.h"
#include "vyrcore/IVyrmResource.h"
#include "vyrcore/IVyrmTypeIterator.h"

namespace OVEX {
namespace {

// Raised when results are to be written but the project has no output repository.
constexpr int kNoOutputRepositoryError = 1217;

}  // namespace

// The single-object store methods test this on the left of &&, so with saving off the right side
// is not evaluated and a missing repository raises no error.
bool VyrMineImp0::savesResults() { return getResource()->isSaveResultInRepository(); }
// Reads project_ directly instead of making a project, so one must exist by now.
IVyrmRepository* VyrMineImp0::getOutputRepository() { return project_->getOutputRepository(); }

IVyrmRepository& VyrMineImp0::outputRepository() {
    IVyrmRepository* repository = getOutputRepository();
    if (!repository) throw engineError(kNoOutputRepositoryError, kFacadeSource);
    return *repository;
}

void VyrMineImp0::openOutputRepository(const std::string& directory) {
    if (savesResults()) {
        project_->openOutputRepository(directory);
    } else {
        project_->setWorkDir(directory);
    }
}

void VyrMineImp0::finishOutputRepository() {
    if (savesResults()) project_->finishOutputRepository(0, 0, 0);
}

void VyrMineImp0::saveResources() {
    if (savesResults()) project_->saveResources();
}

bool VyrMineImp0::storeLanguage(int language) {
    return savesResults() && outputRepository().storeLanguage(language);
}
bool VyrMineImp0::storeDocument(IDocumentProcessorItem* item) {
    return savesResults() && outputRepository().storeDocument(*item);
}
bool VyrMineImp0::storeType(IVyrmType* type) { return savesResults() && outputRepository().storeType(*type); }
bool VyrMineImp0::storeTerm(VyrmConcept* term) {
    return savesResults() && outputRepository().storeTerm(*term);
}
bool VyrMineImp0::storeTermLinks(VyrmConcept* term) {
    return savesResults() && outputRepository().storeTermLinks(*term);
}
bool VyrMineImp0::storeRelation(VyrmIndexedRelation* relation) {
    return savesResults() && outputRepository().storeRelation(*relation);
}
bool VyrMineImp0::storePseudoTerm(VyrmConcept* term) {
    return savesResults() && outputRepository().storePseudoTerm(*term);
}
bool VyrMineImp0::storePseudoType(VyrmPseudoType* type) {
    return savesResults() && outputRepository().storePseudoType(*type);
}
bool VyrMineImp0::storeSummary(std::vector<int> summary) {
    return savesResults() && outputRepository().storeSummary(std::move(summary));
}

void VyrMineImp0::storeDocuments(int& errors, int& documents) {
    // Declared first so that it ends last: locals are destroyed in reverse order, so the item and
    // the iterator are gone before the filter's scope closes.
    const DocFilter::ThreadScope filterThread;
    const std::unique_ptr<IDocumentProcessorItemIterator> items{createItemIterator()};
    // One item serves the whole loop, and the next round overwrites what it holds.
    const std::unique_ptr<IDocumentProcessorItem> item{createDocumentItem()};
    while (items->hasMore()) {
        ++documents;
        // A document with an error is counted and still handed to storeDocument(). The loop runs
        // even with saving off, so reading the documents and counting them do not depend on the
        // switch.
        if (items->next(item.get())->hasError()) ++errors;
        storeDocument(item.get());
    }
}

unsigned int VyrMineImp0::storeDocumentMatches(IVyrmDocument& document) {
    if (!savesResults()) return 0;
    if (getResource()->isSaveMatchInRepository()) return outputRepository().storeDocumentMatches(document);
    // Without stored matches the number of occurrences is still wanted, so it is added up here:
    // terms counted 2, 3 and 1 times give 6.
    unsigned int occurrences = 0;
    forEach(document.createTermIterator(false),
            [&](IVyrmDocumentTerm* term) { occurrences += term->getCount(); });
    return occurrences;
}

void VyrMineImp0::storeTypes() {
    forEach(createTypeIterator(), [this](IVyrmType* type) { storeType(type); });
}

void VyrMineImp0::storeTerms() {
    // Excluded concepts are asked for too, and a term is stored before its links.
    forEach(createConceptIterator(true), [this](VyrmConcept* term) {
        storeTerm(term);
        storeTermLinks(term);
    });
}

void VyrMineImp0::storeRelations() {
    forEach(createIndexedRelationsIterator(),
            [this](VyrmIndexedRelation* relation) { storeRelation(relation); });
}

void VyrMineImp0::storePseudoTerms() {
    forEach(createPseudoTermsIterator(), [this](VyrmConcept* term) { storePseudoTerm(term); });
}

void VyrMineImp0::storePseudoTypes() {
    forEach(createPseudoTypesIterator(), [this](VyrmPseudoType* type) { storePseudoType(type); });
}

// The steps test the saving switch one by one, so with saving off this still walks the documents,
// terms, relations and types and fills both counters, but writes nothing.
void VyrMineImp0::fillOutputRepository(int summaryValue, int& errors, int& documents) {
    storeLanguage(getResource()->getDocumentLanguage());
    storeDocuments(errors, documents);
    storeTerms();
    storeRelations();
    storePseudoTypes();
    storePseudoTerms();
    // The totals are final once storeDocuments() has returned, so the summary has to come after
    // it. The values go in the reverse of the parameter order: 10 documents, 2 errors and a
    // summaryValue of 5 are stored as 10, 2, 5.
    storeSummary({documents, errors, summaryValue});
    storeTypes();
    finishOutputRepository();
    // Runs after the repository is finished, and is left out for a minimal model. The switch is
    // tested first because outputRepository() throws when there is no repository.
    if (savesResults() && !getResource()->isCreateMinimalModel()) outputRepository().completeContent();
}

}  // namespace OVEX
