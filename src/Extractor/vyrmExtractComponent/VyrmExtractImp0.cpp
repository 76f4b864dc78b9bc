/*
 * Runs extraction passes over a project's documents and merges the concepts they yield into the
 * dictionary. Control goes from loading the language resources, through a walk that hands each
 * document to the parser of its thread, to the merge, which drops the resources again. One
 * analysis class serves both the parallel walk, which extractDocuments() starts and finishes
 * itself, and the iterator, whose caller has to end the pass with mergeExtractedConcepts(). The
 * flag loaded_ tells whether a pass is open.
 */
#include "Extractor/vyrmExtractComponent/VyrmExtractImp0.h"

#include <algorithm>

#include "Extractor/textlink/ISentenceMatching.h"
#include "Extractor/textlink/output/PtnMatcherOutput.h"
#include "Extractor/vyrmExtractComponent/steps/CounterSnapshot.h"
#include "Extractor/vyrmExtractComponent/steps/Forcing.h"
#include "Extractor/vyrmExtractComponent/steps/Merging.h"
#include "Extractor/vyrmExtractComponent/steps/ResourceLoader.h"
#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"
#include "Extractor/vyrmIndexComponent/analysis/DocumentAnalysis.h"
#include "Extractor/vyrmIndexComponent/analysis/DocumentWalk.h"
#include "Extractor/vyrmIndexComponent/analysis/PassContext.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "Extractor/vyrmResource/WorkerCount.h"
#include "common/files/TextFiles.h"
#include "common/messages/Messages.h"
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

/// Extraction's share of a walk: a parser for each thread, and the analysis of each document.
class VyrmExtractImp0::Extracting final : public IDocumentAnalysis {
public:
    // At least one slot exists whatever thread count the context gives, because prepare() fills
    // the front one. The other slots stay null until their thread's first document.
    Extracting(VyrmExtractImp0& driver, DocumentWalk& walk)
        : driver_(driver),
          walk_(walk),
          parsers_(static_cast<std::size_t>(std::max(1, walk.context().threads))) {}

    bool writesPatterns(const IDocumentProcessorItem& item) const override {
        return walk_.context().oneParse && !item.hasError();
    }

    /// The caller of an iterator may have ended the pass since the last document, which voids any parser.
    void prepare() override {
        // Does nothing while the pass is open. After mergeExtractedConcepts() it loads afresh, and
        // since the language dictionary was cleared in between, the parser in slot 0 is replaced
        // even if one is there.
        driver_.loadResources();
        parsers_.front() = createParser();
    }

    int analyze(int thread, Document& document, IDocumentProcessorItem& item) override {
        // Made by its own thread, so that no two parsers share a cache line.
        auto& parser = parsers_[static_cast<std::size_t>(thread)];
        if (!parser) parser = createParser();
        const PassContext& context = walk_.context();
        if (!item.hasError())
            analyzeText(document, driver_.store_, walk_.progress(), thread, item, *parser,
                        driver_.posPatterns_, context);
        // In a one-parse pass an item with an error is stored too, though its text was not
        // analysed. In any other pass nothing is stored here and the result is 0.
        return context.oneParse ? walk_.store(document, item, DocumentWalk::Segments::Current) : 0;
    }

private:
    std::unique_ptr<LanguageDictionnaryParser> createParser() const {
        return driver_.languageDictionary_.createParser(walk_.context().maxWordLength);
    }

    VyrmExtractImp0& driver_;
    DocumentWalk& walk_;
    std::vector<std::unique_ptr<LanguageDictionnaryParser>> parsers_;
};

/// What an iterator of the driver walks.
struct VyrmExtractImp0::IteratorWalk {
    explicit IteratorWalk(VyrmExtractImp0& driver)
        : context(driver.project_, kPassExtraction, PassContext::Threads::Caller),
          walk(context, driver.progress_, sentenceMatching(driver.store_).getOutput()),
          analysis(driver, walk) {}

    // The order of these members matters: walk is built on context and analysis on walk, and
    // destruction in reverse order keeps each alive for its user.
    PassContext context;
    DocumentWalk walk;
    Extracting analysis;
};

VyrmExtractImp0::VyrmExtractImp0(VyrmDico& dico)
    : store_(dico), project_(*dico.getProject()), progress_(project_.getCallback(), kPhaseExtraction) {}

// The dictionary outlives the driver, so a pass left open must not leave it with type sets
// borrowed for that pass.
VyrmExtractImp0::~VyrmExtractImp0() { store_.setTypeSets(nullptr, nullptr); }

void VyrmExtractImp0::loadResources() {
    if (loaded_) return;
    store_.initialize();
    const IVyrmResource& resource = *project_.getResource();
    store_.setTermContainerDepth(static_cast<std::uint16_t>(resource.getTermContainerDepth()));
    // Stands before the try block because neither the language dictionary nor the patterns have
    // been filled yet. As loaded_ is still false, a later call tries again.
    store_.refuseJapanese(kSource);

    try {
        ResourceLoader(store_, languageDictionary_, posPatterns_).load();
    } catch (...) {
        releaseResources();
        throw;
    }
    store_.holdPseudoTermMerges();
    loaded_ = true;
}

// Does not test loaded_, because loadResources() also calls it for a load that failed halfway,
// when the flag is still false.
void VyrmExtractImp0::releaseResources() {
    loaded_ = false;
    store_.setTypeSets(nullptr, nullptr);
    posPatterns_.clear();
    languageDictionary_.clear();
}

int VyrmExtractImp0::extractDocuments(const std::string& input, int inputKind) {
    throwIfCancelled(project_.getCallback(), kSource);
    loadResources();

    // Taken after the load and before the first document, so that restore() brings back the
    // counters as they stood between the two.
    const CounterSnapshot counters(store_);
    int stored = 0;
    try {
        reportProgress(project_.getCallback(), kPhaseExtraction, 0);
        addInput(input, inputKind);
        stored = analyzeDocuments();
    } catch (...) {
        counters.restore();
        store_.clearCandidates();
        releaseResources();
        throw;
    }
    mergeExtractedConcepts();
    unifyTypeIds();
    return stored;
}

void VyrmExtractImp0::addInput(const std::string& input, int inputKind) {
    if (input.empty()) return;
    IDocumentProcessor& processor = *project_.getDocumentProcessor();
    if (inputKind == kDocumentListInput) {
        processor.addDocumentList(input, true, false);
    } else {
        processor.addInput(input.c_str(), inputKind, true, 0);
    }
}

int VyrmExtractImp0::analyzeDocuments() {
    const PassContext context(project_, kPassExtraction, PassContext::Threads::Team);
    DocumentWalk walk(context, progress_, sentenceMatching(store_).getOutput());
    Extracting extracting(*this, walk);
    DocumentTally tally(context.callback);
    const auto stored = static_cast<int>(walk.analyzeInParallel(extracting, &tally));
    tally.reportSummary();
    return stored;
}

void VyrmExtractImp0::mergeExtractedConcepts() {
    const IVyrmResource& resource = *project_.getResource();
    std::vector<std::string> keywords;
    // Without an open pass, as after releaseResources(), the merge runs with no substitution
    // keywords.
    if (loaded_) resource.getSubstitutionKeywords(keywords);

    store_.settleCandidateCounts(workerCount(resource));
    addStructuredValues(store_);
    mergeCandidates(store_, listEntries(std::move(keywords), true));
    // Only now, or a pseudo term would take the place of the term with its form.
    store_.releasePseudoTermMerges();
    if (!resource.isOneParseSolution()) store_.setSkipMarks(true);
    releaseResources();
    progress_.end();
}

/// Types of one name are one type, whatever lists they came from.
void VyrmExtractImp0::unifyTypeIds() {
    // Maps a type id to the one that replaces it. With an entry from 9 to 4, a term of type 9 gets
    // type 4, while a term whose id has no entry keeps it. The threads only read the map, so they
    // need no lock.
    std::map<int, int> firstIds;
    project_.getTypes(CTypeSet::kAllWords)->mapDuplicateTypeIds(firstIds);
    if (firstIds.empty()) return;
    store_.getTermMatcher().visitInParallel(
        kSelectTerms, workerCount(*project_.getResource()), [&firstIds](MatchedElem& element) {
            // The cast is unchecked: it relies on kSelectTerms picking only elements that are
            // VyrmConcept objects.
            auto& term = static_cast<VyrmConcept&>(element);
            if (const auto first = firstIds.find(term.getTypeId()); first != firstIds.end())
                term.setTypeId(first->second);
        });
}

IVyrmDocumentIterator* VyrmExtractImp0::createDocumentIterator() {
    throwIfCancelled(project_.getCallback(), kSource);
    loadResources();
    using IVyrmDocumentIteratorExtractorImp = DocumentWalkIterator<IteratorWalk>;
    // The iterator's walk keeps a reference to this driver, so the iterator must be deleted first.
    return new IVyrmDocumentIteratorExtractorImp(nullptr, *this);
}

void VyrmExtractImp0::runForcing() {
    if (project_.getResource()->getLanguage() == kJapanese) return;
    ICallback* callback = project_.getCallback();
    throwIfCancelled(callback, kSource);
    reportProgress(callback, kPhaseForcing, 0);

    forcePositiveDictionaries(store_);
    inform(callback, kPositiveDictionariesMessage);
    forceSynonyms(store_);
    inform(callback, kForcedSynonymsMessage);

    throwIfCancelled(callback, kSource);
    reportProgress(callback, kPhaseForcing, 100);
}

void VyrmExtractImp0::runTyping() {
    if (project_.getResource()->getLanguage() != kJapanese) return;
    // A check precedes both reports, so a cancellation after 0 ends the phase before it reports
    // 100.
    for (const int percent : {0, 100}) {
        throwIfCancelled(project_.getCallback(), kSource);
        reportProgress(project_.getCallback(), kPhaseTyping, percent);
    }
}

void VyrmExtractImp0::addDocumentList(const std::string& text, bool keepConcepts, bool flag) {
    store_.addDocumentList(text, keepConcepts, flag);
}

VyrmConcept* VyrmExtractImp0::findTerm(const std::string& text) const { return store_.findTerm(text); }

}  // namespace OVEX
