#include "Extractor/vyrmIndexComponent/VyrmIndexImp0.h"

#include <atomic>
#include <new>

#include "Extractor/textlink/PatternMatchFile.h"
#include "Extractor/vyrmExtractComponent/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/analysis/DocumentAnalysis.h"
#include "Extractor/vyrmExtractComponent/analysis/DocumentWalk.h"
#include "Extractor/vyrmExtractComponent/analysis/TextWalk.h"
#include "Extractor/vyrmExtractComponent/views/VyrmDocumentImp.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "Extractor/vyrmResource/WorkerCount.h"
#include "common/Messages.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmDocumentIterator.h"
#include "vyrcore/IVyrmRepository.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "../Extractor/src/vyrmIndexComponent/VyrmIndexImp0";

}  // namespace

/// Indexes the next document when the segments of the previous one have been shown.
class IVyrmDocumentIteratorIndexerImp final : public IVyrmDocumentIterator {
public:
    explicit IVyrmDocumentIteratorIndexerImp(VyrmIndexImp0& index)
        : index_(index),
          pass_(index),
          item_(index.dico_.getProject()->getDocumentProcessor()->createUserItem()) {}

    ~IVyrmDocumentIteratorIndexerImp() override {
        try {
            pass_.progress.end();
        } catch (...) {
            // The callback threw, and nothing is left to stop.
        }
    }

    bool hasMore() override {
        if (segments_.hasMore()) return true;
        try {
            if (!pass_.items->hasMore()) return false;
            index_.beginPatternOutput(kThread, *pass_.items->next(item_.get()));
            index_.indexDocument(pass_, kThread, document_, *item_);
        } catch (const std::bad_alloc&) {
            throw engineError(kOutOfMemoryCode, kSource);
        }
        segments_ = document_.createSegmentIterator();
        return true;
    }

    IVyrmDocument* next() override {
        view_.show(document_, segments_.hasMore() ? segments_.next() : nullptr, *item_);
        return &view_;
    }

private:
    /// The caller is the engine's only thread, whatever team of its own it belongs to.
    static constexpr int kThread = 0;

    VyrmIndexImp0& index_;
    VyrmIndexImp0::Pass pass_;
    std::unique_ptr<IDocumentProcessorItem> item_;
    Document document_;
    IIndexedSegmentIterator segments_;
    VyrmDocumentImp view_;
};

VyrmIndexImp0::Pass::Pass(VyrmIndexImp0& index)
    : progress(index.dico_.getProject()->getCallback(), kPhaseIndexing) {
    index.initialize();
    IProjectServices& project = *index.dico_.getProject();
    IVyrmResource& resource = *project.getResource();
    applyTla = resource.isApplyTla();
    if (project.getOutputRepository() && resource.isSaveResultInRepository() &&
        resource.isSaveMatchInRepository())
        repository = project.getOutputRepository();
    // The threads must find the context built.
    project.getNormalizationContext();

    IDocumentProcessor& processor = *project.getDocumentProcessor();
    items.reset(processor.createItemIterator(&resource, kPassIndexing, true, resource.getDocumentLanguage()));
    progress.setTotals(processor.getTotalSize(), processor.getInputCount());
    progress.begin();
}

VyrmIndexImp0::~VyrmIndexImp0() { rewritePatternMatchFile(dico_, dico_.getPtnOutput()); }

void VyrmIndexImp0::initialize() {
    dico_.refuseJapanese(kSource);
    dico_.initialize();
}

bool VyrmIndexImp0::compileTlaPatterns() { return dico_.compileTlaPatterns(); }

void VyrmIndexImp0::addInput(const std::string& path, int kind, bool keep) {
    dico_.addInput(path, kind, keep);
}

void VyrmIndexImp0::addDocumentList(const std::string& text, bool keep, bool raw) {
    initialize();
    dico_.addDocumentList(text, keep, raw);
}

unsigned VyrmIndexImp0::indexDocuments() {
    IProjectServices& project = *dico_.getProject();
    Pass pass(*this);
    if (project.getResource()->isOptimiseSpeed()) dico_.setStrictHyphens(true);

    std::atomic<unsigned> stored = 0;
    analyzeInParallel(
        project, *pass.items, workerCount(*project.getResource()),
        [this](int thread, IDocumentProcessorItem& item) { beginPatternOutput(thread, item); },
        [&](int thread, Document& document, IDocumentProcessorItem& item) {
            stored += indexDocument(pass, thread, document, item);
        });
    pass.progress.end();
    return stored;
}

IVyrmDocumentIterator* VyrmIndexImp0::createDocumentIterator() {
    return new IVyrmDocumentIteratorIndexerImp(*this);
}

void VyrmIndexImp0::beginPatternOutput(int thread, const IDocumentProcessorItem& item) {
    PtnMatcherOutput& output = dico_.getPtnOutput();
    if (output.isOpen() && item.getLanguage() != kJapanese) output.beginDocument(thread);
}

int VyrmIndexImp0::indexDocument(Pass& pass, int thread, Document& document, IDocumentProcessorItem& item) {
    const OutputDocumentScope outputDocument(dico_.getPtnOutput(), thread);
    document.reset(item);
    if (!item.hasError() && item.getLanguage() != kJapanese)
        analyzeIndexText(document, dico_, pass.progress, thread, item, pass.applyTla);
    return pass.repository ? storeSegments(*pass.repository, document, item) : 0;
}

int VyrmIndexImp0::storeSegments(IVyrmRepository& repository, Document& document,
                                 const IDocumentProcessorItem& item) {
    int stored = 0;
    VyrmDocumentImp view;
    for (IIndexedSegmentIterator segments = document.createSegmentIterator(); segments.hasMore();) {
        view.show(document, segments.next(), item);
        const std::lock_guard lock(repositoryWrite_);
        stored += static_cast<int>(repository.storeDocumentMatches(view));
    }
    document.setStoredCount(stored);
    return stored;
}

IVyrmConceptIterator* VyrmIndexImp0::createLeadTermsIterator() { return dico_.createLeadTermsIterator(); }
IVyrmConceptIterator* VyrmIndexImp0::createReverseLeadTermsIterator() {
    return dico_.createLeadTermsReverseIterator();
}
IVyrmIndexedRelationsIterator* VyrmIndexImp0::createIndexedRelationsIterator() {
    return dico_.createIndexedRelationsIterator();
}
IVyrmPseudoTermsIterator* VyrmIndexImp0::createPseudoTermsIterator() {
    return dico_.createPseudoTermsIterator();
}
IVyrmPseudoTypesIterator* VyrmIndexImp0::createPseudoTypesIterator() {
    return dico_.createPseudoTypesIterator();
}

}  // namespace OVEX
