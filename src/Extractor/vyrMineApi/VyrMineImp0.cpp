/*
 * Joins the stages of text mining behind one object: documents and resources go to the project,
 * extraction to the extractor, indexing to the index, and terms to the dictionary they share. The
 * dictionary, extractor, index and grouping are made when first needed. Loading resources drops
 * the extractor and the index, and a change of language drops the extractor, so a reference to
 * either must not be kept across such calls. Documents of mixed languages are handled by setting
 * one working language at a time.
 */
#include "Extractor/vyrMineApi/VyrMineImp0.h"

#include <new>

#include "Extractor/vyrMineApi/Preprocessing.h"
#include "Extractor/vyrmDocumentProcessor/DocumentProcessorFactory.h"
#include "Extractor/vyrmExtractComponent/VyrmExtractFactory.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"
#include "Extractor/vyrmIndexComponent/VyrmIndexImp0.h"
#include "Extractor/vyrmProjectComponent/IVyrmProject.h"
#include "common/messages/Messages.h"
#include "docfilter/DocFilter.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmGrouping.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr int kNoLanguage = -1;

// The default argument is evaluated at the call, so the error carries the caller's line and not
// this one. Other exceptions pass through unchanged.
template <typename Work>
auto reportingBadAlloc(Work work, int line = __builtin_LINE()) {
    try {
        return work();
    } catch (const std::bad_alloc&) {
        throw engineError(kOutOfMemoryCode, kFacadeSource, {}, line);
    }
}

int languageOfFirstDocument(IDocumentProcessor& processor, IVyrmResource* resource) {
    const DocFilter::ThreadScope filterThread;
    const std::unique_ptr<IDocumentProcessorItemIterator> items{
        processor.createItemIterator(resource, kPassPreprocessing, false, 0)};
    if (!items->hasMore()) return kNoLanguage;
    const std::unique_ptr<IDocumentProcessorItem> item{processor.createUserItem()};
    items->next(item.get());
    // Only the first document is looked at: if it cannot be read, the others are not tried and the
    // answer is -1, as for no documents at all.
    return item->hasError() ? kNoLanguage : item->getLanguage();
}

std::vector<int> detectedLanguages(IDocumentProcessor& processor) {
    std::vector<int> languages;
    const std::unique_ptr<IDocumentProcessorDetectedLanguageIterator> detected{
        processor.createDetectedLanguageIterator()};
    while (detected->hasMore()) {
        const int language = detected->next()->getLanguage();
        // A list that would hold nothing but kAllLanguages comes out empty, which mainLanguage()
        // and extractEveryLanguage() take as nothing detected.
        if (language != kAllLanguages) languages.push_back(language);
    }
    return languages;
}

}  // namespace

IVyrMine::~IVyrMine() = default;

std::string& IVyrMine::langIdToString(int) {
    static std::string empty;
    return empty;
}

// The number is ignored. Nothing here keeps the new object, so the caller has to.
IVyrMine* VyrMineFactory::createVyrMine(ICallback& callback, int) { return new VyrMineImp0(callback); }

// The stages

VyrMineImp0::VyrMineImp0(ICallback& callback) : project_(createVyrmProject(&callback)) {}
VyrMineImp0::~VyrMineImp0() = default;

IVyrmProject* VyrMineImp0::getProject() { return project_.get(); }
IVyrmResource* VyrMineImp0::getResource() { return project_->getResource(); }
IDocumentProcessor& VyrMineImp0::documents() { return *project_->getDocumentProcessor(); }
IDocumentProcessor* VyrMineImp0::getDocumentProcessor() { return &documents(); }
void VyrMineImp0::isolateDocuments() { project_->isolateDocuments(); }

// Made on first use and not reset by any method here, because the extractor, index and grouping
// are built on this reference.
VyrmDico& VyrMineImp0::getDictionary() {
    if (!dictionary_) dictionary_ = std::make_unique<VyrmDico>(project_.get());
    return *dictionary_;
}

VyrmExtractImp0& VyrMineImp0::extractor() {
    if (!extractor_) extractor_ = VyrmExtractFactory::createVyrmExtract(getDictionary());
    return *extractor_;
}

VyrmIndexImp0& VyrMineImp0::index() {
    if (!index_) index_ = VyrmIndexFactory::createVyrmIndex(getDictionary());
    return *index_;
}

void VyrMineImp0::prepareDictionary() { getDictionary(); }

void VyrMineImp0::prepareDictionaryChecked() {
    getResource();
    getDictionary();
}

void VyrMineImp0::reserved21() {}
int VyrMineImp0::reserved39() { return 0; }

// Folders and resources

void VyrMineImp0::setRootDir(const std::string& path) { project_->setRootDir(path); }
void VyrMineImp0::setWorkDir(const std::string& path) { project_->setWorkDir(path); }
void VyrMineImp0::setLogDir(const std::string& path) { project_->setLogDir(path); }
const std::string& VyrMineImp0::getRootDir() { return project_->getRootDir(); }
void VyrMineImp0::addWords(const std::string& text) { project_->addWords(text); }
void VyrMineImp0::setTranslationDir(const std::string& path) { project_->setTranslationDir(path); }
const std::string& VyrMineImp0::getTranslationDir() { return project_->getTranslationDir(); }

/// Drops what was built from the resource, while that still exists.
void VyrMineImp0::releaseResource() {
    // The dictionary object stays, since others may refer to it, and is only told to let go of the
    // resource. The other two are built again on demand.
    extractor_.reset();
    index_.reset();
    if (dictionary_) dictionary_->releaseResource();
}

void VyrMineImp0::loadResourcesFromModel(PlexaML& model) {
    // Comes before the load in each of the load methods. If the load then throws, the extractor
    // and index are already gone and will be made again when asked for.
    releaseResource();
    project_->loadResourcesFromModel(model);
}

void VyrMineImp0::loadResourcesFromFile(const std::string& path) {
    releaseResource();
    project_->loadResourcesFromFile(path);
}

void VyrMineImp0::loadResourcesFromString(const std::string& xml) {
    releaseResource();
    project_->loadResourcesFromString(xml);
}

void VyrMineImp0::loadNativeResources(const std::string& resourceDir, const std::string& rootDir,
                                      const std::string& preferenceFile) {
    releaseResource();
    project_->loadNativeResources(resourceDir, rootDir, preferenceFile);
}

void VyrMineImp0::setInputModel(PlexaML* model) { project_->setInputModel(model); }
void VyrMineImp0::setInputRepositoryFile(const std::string& path) { project_->setInputRepositoryFile(path); }
void VyrMineImp0::setInputRepositoryFileW(std::wstring path) {
    project_->setInputRepositoryFileW(std::move(path));
}
void VyrMineImp0::setInputRepositoryDatabase(const std::string& path) {
    project_->setInputRepositoryDatabase(path);
}

// Documents

void VyrMineImp0::addDirectory(const std::string& path) {
    documents().addInput(path.c_str(), kInputFolder, true, 0);
}

void VyrMineImp0::addListFile(const std::string& path, int maxDocuments) {
    documents().addInput(path.c_str(), kInputListFile, true, maxDocuments);
}

void VyrMineImp0::addText(const std::string& text) { documents().addDocumentList(text, true, false); }

void VyrMineImp0::addRepository(const std::string& path) {
    documents().addInput(path.c_str(), kInputRepository, true, 0);
}

void VyrMineImp0::clearDocuments() { documents().reset(); }

int VyrMineImp0::preprocessDocuments() {
    return reportingBadAlloc([this] { return runPreprocessingPass(*project_); });
}

// The same call's result is held by a unique_ptr in languageOfFirstDocument(), so here the
// ownership passes to the caller.
IDocumentProcessorItemIterator* VyrMineImp0::createItemIterator() {
    return documents().createItemIterator(getResource(), kPassExtraction, false, 0);
}

IDocumentProcessorItem* VyrMineImp0::createDocumentItem() {
    getResource();
    return documents().createUserItem();
}

// Languages

int VyrMineImp0::detectFolderLanguage(const std::string& path) {
    IVyrmResource* resource = getResource();
    // A processor of its own keeps the folder out of the project's documents. It outlives the
    // iterator, which ends inside languageOfFirstDocument().
    const std::unique_ptr<IDocumentProcessor> processor{DocumentProcessorFactory::createDocumentProcessor()};
    processor->addInput(path.c_str(), kInputFolder, false, 0);
    return languageOfFirstDocument(*processor, resource);
}

int VyrMineImp0::detectLanguage() {
    return documents().getInputCount() == 0 ? kNoLanguage
                                            : languageOfFirstDocument(documents(), getResource());
}

void VyrMineImp0::switchLanguage(int language) {
    // An extraction that is still open borrows the components.
    extractor_.reset();
    // The components of the old language go before the resource is switched, and the project is
    // told only once the new language has been set.
    project_->releaseLanguageComponents();
    getResource()->setLanguage(static_cast<eLang>(language));
    project_->onLanguageChanged();
}

void VyrMineImp0::switchToMainLanguage() {
    const int language = mainLanguage();
    // Switching costs the extractor and the language components, so it is skipped when the
    // language is right already.
    if (getResource()->getLanguage() != language) switchLanguage(language);
}

int VyrMineImp0::mainLanguage() {
    // The documents decide if at least one real language was detected. If none was, or their main
    // language is kAllLanguages, the resource's setting counts, and if that too is kAllLanguages,
    // English is taken.
    if (!detectedLanguages(documents()).empty() && documents().getMainLanguage() != kAllLanguages)
        return documents().getMainLanguage();
    const eLang configured = getResource()->getMainLanguage();
    return configured == kAllLanguages ? kEnglish : configured;
}

int VyrMineImp0::extractEveryLanguage() {
    preprocessDocuments();
    documents().setAutoLanguage(0, 0);
    std::vector<int> languages = detectedLanguages(documents());
    // With nothing detected the loop still has to run once, or nothing would be extracted.
    if (languages.empty()) languages.push_back(mainLanguage());

    int stored = 0;
    for (const int language : languages) {
        switchLanguage(language);
        // Replaced and not summed: if the passes return 40 and then 55, the caller gets 55.
        stored = extractInWorkingLanguage();
    }
    // The loop ends on the last detected language, so the main one is set again for the calls that
    // follow.
    switchToMainLanguage();
    return stored;
}

// Extraction

int VyrMineImp0::extractInWorkingLanguage() {
    // Repeated for each language of extractEveryLanguage(), because switchLanguage() has dropped
    // the extractor and what it had loaded.
    extractor().loadResources();
    return extractor().extractDocuments({}, VyrmExtractImp0::kDocumentListInput);
}

int VyrMineImp0::extractDocuments() {
    // A fixed document language needs no preprocessing pass and no switch here; only kAllLanguages
    // takes the long way.
    if (getResource()->getDocumentLanguage() != kAllLanguages) return extractInWorkingLanguage();
    return reportingBadAlloc([this] { return extractEveryLanguage(); });
}

void VyrMineImp0::mergeExtractedConcepts() { extractor().mergeExtractedConcepts(); }

void VyrMineImp0::addExtractDirectory(const std::string& path, bool) {
    // Folders and list files go to the dictionary, while addExtractDocumentList() goes to the
    // extractor and makes one if there is none. The unnamed flag is ignored.
    getDictionary().addInput(path, kInputFolder, false);
}

void VyrMineImp0::addExtractListFile(const std::string& path, bool) {
    getDictionary().addInput(path, kInputListFile, false);
}

void VyrMineImp0::addExtractDocumentList(const std::string& text, bool) {
    extractor().addDocumentList(text, false, false);
}

VyrmConcept* VyrMineImp0::findTerm(const std::string& term) { return extractor().findTerm(term); }

void VyrMineImp0::runTyping() {
    reportingBadAlloc([this] { extractor().runTyping(); });
}

void VyrMineImp0::runForcing() {
    reportingBadAlloc([this] { extractor().runForcing(); });
}

IVyrmDocumentIterator* VyrMineImp0::createExtractDocumentIterator() {
    return reportingBadAlloc([this] { return extractor().createDocumentIterator(); });
}

void VyrMineImp0::clearTerms() {
    getDictionary().clearTerms();
    // Dropped along with the terms it was used on; group() makes a new one when next called.
    grouping_.reset();
}

void VyrMineImp0::resetTerms() { clearTerms(); }

// Grouping

void VyrMineImp0::group() {
    reportingBadAlloc([this] {
        if (!grouping_) grouping_.reset(VyrmGroupingFactory::createVyrmGrouping(getDictionary(), 0));
        grouping_->group();
    });
}

void VyrMineImp0::clearGrouping() { getDictionary().clearGrouping(); }

void VyrMineImp0::setLeadTermsFromRepository(int minOccurrences, int minDocuments) {
    getResource();
    index().setLeadTermsFromRepository(minOccurrences, minDocuments);
}

// Indexing

bool VyrMineImp0::compileTlaPatterns() { return index().compileTlaPatterns(); }

void VyrMineImp0::prepareIndexing() {
    getDictionary().clearIndexCounters();
    // The index is initialized after the switch, so that it starts in one definite language even
    // when the documents are set to kAllLanguages.
    if (getResource()->getDocumentLanguage() == kAllLanguages) switchToMainLanguage();
    index().initialize();
}

int VyrMineImp0::indexDocuments(bool) {
    // Returns before prepareIndexing() runs, so the index counters and the working language stay
    // as they are.
    if (getResource()->isOneParseSolution()) return 0;
    reportingBadAlloc([this] { prepareIndexing(); });
    return static_cast<int>(index().indexDocuments());
}

void VyrMineImp0::addIndexDirectory(const std::string& path, bool, bool keep) {
    index().addInput(path, kInputFolder, keep);
}

void VyrMineImp0::addIndexListFile(const std::string& path, bool, bool keep) {
    index().addInput(path, kInputListFile, keep);
}

void VyrMineImp0::addIndexDocumentList(const std::string& text, bool, bool keep, bool raw) {
    index().addDocumentList(text, keep, raw);
}

IVyrmDocumentIterator* VyrMineImp0::createDocumentIterator() {
    return reportingBadAlloc([this] { return index().createDocumentIterator(); });
}

// Results

IVyrmTypeIterator* VyrMineImp0::createTypeIterator() {
    // Comes from the project alone, so neither the dictionary nor the index is made for it.
    return project_->getTypes(CTypeSet::kAllWords)->createTypeIterator();
}

IVyrmConceptIterator* VyrMineImp0::createConceptIterator(bool withExcluded) {
    return reportingBadAlloc([&] { return getDictionary().createConceptIterator(withExcluded); });
}

IVyrmConceptIterator* VyrMineImp0::createLeadTermsIterator() {
    // index() is called inside the work, so running out of memory while the index is first made is
    // reported the same way.
    return reportingBadAlloc([this] { return index().createLeadTermsIterator(); });
}

IVyrmConceptIterator* VyrMineImp0::createReverseLeadTermsIterator() {
    return reportingBadAlloc([this] { return index().createReverseLeadTermsIterator(); });
}

IVyrmIndexedRelationsIterator* VyrMineImp0::createIndexedRelationsIterator() {
    return reportingBadAlloc([this] { return index().createIndexedRelationsIterator(); });
}

IVyrmPseudoTermsIterator* VyrMineImp0::createPseudoTermsIterator() {
    return reportingBadAlloc([this] { return index().createPseudoTermsIterator(); });
}

IVyrmPseudoTypesIterator* VyrMineImp0::createPseudoTypesIterator() {
    return reportingBadAlloc([this] { return index().createPseudoTypesIterator(); });
}

}  // namespace OVEX
