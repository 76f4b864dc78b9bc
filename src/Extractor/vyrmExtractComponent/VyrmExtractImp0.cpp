#include "Extractor/vyrmExtractComponent/VyrmExtractImp0.h"

#include <algorithm>
#include <atomic>

#include "Extractor/textlink/PtnMatcherOutput.h"
#include "Extractor/vyrmExtractComponent/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/passes/CounterSnapshot.h"
#include "Extractor/vyrmExtractComponent/passes/Forcing.h"
#include "Extractor/vyrmExtractComponent/passes/Merging.h"
#include "Extractor/vyrmExtractComponent/passes/ResourceLoader.h"
#include "Extractor/vyrmExtractComponent/types/CTypeSet.h"
#include "Extractor/vyrmExtractComponent/views/VyrmDocumentImp.h"
#include "Extractor/vyrmIndexComponent/Document.h"
#include "Extractor/vyrmIndexComponent/DocumentPass.h"
#include "Extractor/vyrmProjectComponent/IVyrmProject.h"
#include "Extractor/vyrmResource/WorkerCount.h"
#include "common/Messages.h"
#include "common/TextFiles.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmDocumentIterator.h"
#include "vyrcore/IVyrmRepository.h"

namespace OVEX {
namespace {

constexpr int kPositiveDictionariesMessage = 1293;
constexpr int kForcedSynonymsMessage = 1294;

void inform(ICallback* callback, int code) {
    reportMessage(callback, code, StatusMessage::kInformation, getEngineMessage(code));
}

}  // namespace

/// Extracts the next document when the segments of the previous one have been shown.
class IVyrmDocumentIteratorExtractorImp final : public IVyrmDocumentIterator {
public:
    explicit IVyrmDocumentIteratorExtractorImp(VyrmExtractImp0& driver)
        : driver_(driver),
          settings_(driver.readPassSettings()),
          items_(driver.openDocuments()),
          item_(driver.dico_.getProject()->getDocumentProcessor()->createUserItem()) {}

    bool hasMore() override {
        if (segments_.hasMore()) return true;
        if (!items_->hasMore()) return false;
        items_->next(item_.get());

        // The caller may have ended the pass since the last document, which voids any parser.
        driver_.loadResources();
        const auto parser = driver_.dictionary_.createParser(settings_.maxWordLength);
        driver_.beginPatternOutput(kThread, *item_, settings_);
        driver_.extractDocument(kThread, document_, *item_, *parser, settings_);
        segments_ = document_.createSegmentIterator();
        return true;
    }

    IVyrmDocument* next() override {
        view_.show(document_, segments_.hasMore() ? segments_.next() : nullptr, *item_);
        return &view_;
    }

private:
    static constexpr int kThread = 0;

    VyrmExtractImp0& driver_;
    VyrmExtractImp0::PassSettings settings_;
    std::unique_ptr<IDocumentProcessorItemIterator> items_;
    std::unique_ptr<IDocumentProcessorItem> item_;
    Document document_;
    IIndexedSegmentIterator segments_;
    VyrmDocumentImp view_;
};

VyrmExtractImp0::VyrmExtractImp0(VyrmDico& dico)
    : dico_(dico), progress_(dico.getProject()->getCallback(), kPhaseExtraction) {}

VyrmExtractImp0::~VyrmExtractImp0() { dico_.setTypeSets(nullptr, nullptr); }

void VyrmExtractImp0::loadResources() {
    if (loaded_) return;
    dico_.initialize();
    const IVyrmResource& resource = *dico_.getProject()->getResource();
    dico_.setTermContainerDepth(static_cast<std::uint16_t>(resource.getTermContainerDepth()));
    dico_.refuseJapanese(kSource);

    try {
        ResourceLoader(dico_, dictionary_, posPatterns_).load();
    } catch (...) {
        releaseResources();
        throw;
    }
    dico_.holdPseudoTermMerges();
    loaded_ = true;
}

void VyrmExtractImp0::releaseResources() {
    loaded_ = false;
    dico_.setTypeSets(nullptr, nullptr);
    posPatterns_.clear();
    dictionary_.clear();
}

int VyrmExtractImp0::extractDocuments(const std::string& input, int inputKind) {
    IVyrmProject& project = *dico_.getProject();
    throwIfCancelled(project.getCallback(), kSource);
    loadResources();

    const CounterSnapshot counters(dico_);
    int stored = 0;
    try {
        reportProgress(project.getCallback(), kPhaseExtraction, 0);
        addInput(input, inputKind);
        stored = analyzeDocuments();
    } catch (...) {
        counters.restore();
        dico_.getExtractedConcepts().clear();
        releaseResources();
        throw;
    }
    mergeExtractedConcepts();
    unifyTypeIds();
    return stored;
}

void VyrmExtractImp0::addInput(const std::string& input, int inputKind) {
    if (input.empty()) return;
    IDocumentProcessor& processor = *dico_.getProject()->getDocumentProcessor();
    if (inputKind == kDocumentListInput) {
        processor.addDocumentList(input, true, false);
    } else {
        processor.addInput(input.c_str(), inputKind, true, 0);
    }
}

int VyrmExtractImp0::analyzeDocuments() {
    IVyrmProject& project = *dico_.getProject();
    const PassSettings settings = readPassSettings();
    const auto items = openDocuments();
    const int threads = workerCount(*project.getResource());

    DocumentTally tally(project.getCallback());
    std::vector<std::unique_ptr<LanguageDictionnaryParser>> parsers(static_cast<std::size_t>(threads));
    std::atomic<int> stored = 0;
    analyzeInParallel(
        project, *items, threads,
        [&](int thread, IDocumentProcessorItem& item) {
            tally.count(item);
            beginPatternOutput(thread, item, settings);
        },
        [&](int thread, Document& document, IDocumentProcessorItem& item) {
            // Made by its own thread, so that no two parsers share a cache line.
            auto& parser = parsers[static_cast<std::size_t>(thread)];
            if (!parser) parser = dictionary_.createParser(settings.maxWordLength);
            extractDocument(thread, document, item, *parser, settings);
            stored += document.getStoredCount();
        });
    tally.reportSummary();
    return stored;
}

VyrmExtractImp0::PassSettings VyrmExtractImp0::readPassSettings() const {
    const IVyrmResource& resource = *dico_.getProject()->getResource();
    PassSettings settings;
    settings.minCharPerExtract = static_cast<unsigned>(std::max(0, resource.getMinCharPerExtract()));
    settings.maxWordLength = resource.getMaxWordLength();
    settings.oneParse = resource.isOneParseSolution();
    settings.applyTlaInOneParse = settings.oneParse && resource.isApplyTla();
    if (settings.oneParse && resource.isSaveResultInRepository() && resource.isSaveMatchInRepository()) {
        settings.repository = dico_.getProject()->getOutputRepository();
    }
    return settings;
}

std::unique_ptr<IDocumentProcessorItemIterator> VyrmExtractImp0::openDocuments() {
    IVyrmResource& resource = *dico_.getProject()->getResource();
    IDocumentProcessor& processor = *dico_.getProject()->getDocumentProcessor();
    std::unique_ptr<IDocumentProcessorItemIterator> items{
        processor.createItemIterator(&resource, kPassExtraction, true, resource.getLanguage())};
    progress_.setTotals(processor.getTotalSize(), processor.getInputCount());
    progress_.begin();
    return items;
}

/// The analysis of the item ends what this begins.
void VyrmExtractImp0::beginPatternOutput(int thread, const IDocumentProcessorItem& item,
                                         const PassSettings& settings) {
    PtnMatcherOutput& output = dico_.getPtnOutput();
    if (settings.oneParse && output.isOpen() && !item.hasError() && item.getLanguage() != kJapanese)
        output.beginDocument(thread);
}

void VyrmExtractImp0::extractDocument(int thread, Document& document, IDocumentProcessorItem& item,
                                      LanguageDictionnaryParser& parser, const PassSettings& settings) {
    document.reset(item);
    if (!item.hasError()) {
        document.analyzeText(dico_, progress_, thread, item, parser, posPatterns_, settings.minCharPerExtract,
                             settings.oneParse, settings.applyTlaInOneParse);
    }
    if (settings.repository == nullptr) return;

    VyrmDocumentImp view;
    view.show(document, document.getCurrentSegment(), item);
    const std::lock_guard lock(repositoryWrite_);
    document.setStoredCount(static_cast<int>(settings.repository->storeDocumentMatches(view)));
}

void VyrmExtractImp0::mergeExtractedConcepts() {
    const IVyrmResource& resource = *dico_.getProject()->getResource();
    std::vector<std::string> keywords;
    if (loaded_) resource.getSubstitutionKeywords(keywords);

    dico_.getExtractedConcepts().settleCounts(dico_.getDocumentCounts());
    addStructuredValues(dico_);
    mergeCandidates(dico_, listEntries(std::move(keywords), true));
    // Only now, or a pseudo term would take the place of the term with its form.
    dico_.releasePseudoTermMerges();
    if (!resource.isOneParseSolution()) dico_.getTermMatcher().setSkipMarks(true);
    releaseResources();
    progress_.end();
}

/// Types of one name are one type, whatever lists they came from.
void VyrmExtractImp0::unifyTypeIds() {
    std::map<int, int> firstIds;
    dico_.getProject()->getTypes(CTypeSet::kAllWords)->mapDuplicateTypeIds(firstIds);
    if (firstIds.empty()) return;
    for (VyrmConcept* term : dico_.getConcepts(kSelectTerms)) {
        if (const auto first = firstIds.find(term->getTypeId()); first != firstIds.end())
            term->setTypeId(first->second);
    }
}

IVyrmDocumentIterator* VyrmExtractImp0::createDocumentIterator() {
    throwIfCancelled(dico_.getProject()->getCallback(), kSource);
    loadResources();
    return new IVyrmDocumentIteratorExtractorImp(*this);
}

void VyrmExtractImp0::runForcing() {
    if (dico_.getProject()->getResource()->getLanguage() == kJapanese) return;
    ICallback* callback = dico_.getProject()->getCallback();
    throwIfCancelled(callback, kSource);
    reportProgress(callback, kPhaseForcing, 0);

    forcePositiveDictionaries(dico_);
    inform(callback, kPositiveDictionariesMessage);
    forceSynonyms(dico_);
    inform(callback, kForcedSynonymsMessage);

    throwIfCancelled(callback, kSource);
    reportProgress(callback, kPhaseForcing, 100);
}

void VyrmExtractImp0::runTyping() {
    if (dico_.getProject()->getResource()->getLanguage() != kJapanese) return;
    for (const int percent : {0, 100}) {
        throwIfCancelled(dico_.getProject()->getCallback(), kSource);
        reportProgress(dico_.getProject()->getCallback(), kPhaseTyping, percent);
    }
}

void VyrmExtractImp0::addDocumentList(const std::string& text, bool keepConcepts, bool flag) {
    dico_.addDocumentList(text, keepConcepts, flag);
}

VyrmConcept* VyrmExtractImp0::findTerm(const std::string& text) const { return dico_.findTerm(text); }

}  // namespace OVEX
