#include "Extractor/vyrmIndexComponent/analysis/DocumentWalk.h"

#include <atomic>
#include <new>
#include <optional>

#include <omp.h>

#include "Extractor/textlink/output/PtnMatcherOutput.h"
#include "Extractor/vyrmDocumentProcessor/DocumentIterators.h"
#include "Extractor/vyrmIndexComponent/analysis/SettlingLine.h"
#include "common/encoding/EncodingConverter.h"
#include "common/files/Paths.h"
#include "common/messages/Messages.h"
#include "common/messages/ParseProgress.h"
#include "common/messages/Reporting.h"
#include "common/threads/BriefLock.h"
#include "common/threads/FirstError.h"
#include "common/threads/IdleThreads.h"
#include "docfilter/DocFilter.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmRepository.h"

namespace OVEX {
namespace {

constexpr int kSkippedDocumentMessage = 1188;
constexpr int kSummaryMessage = 1190;
constexpr int kEmptyRecordError = 1198;
constexpr std::size_t kMaxQuotedLength = 100;

/// In UTF-8. A database record has no name but its text.
std::string nameOf(const IDocumentProcessorItem& item) {
    if (getFileExtension(item.getPath()) == "db") {
        const std::string_view text = item.getInputText() ? item.getInputText() : "";
        return "[" + defaultToUtf8(text.substr(0, kMaxQuotedLength)) +
               (text.size() > kMaxQuotedLength ? "...]" : "]");
    }
    std::string name = item.getPath();
    if (*item.getDocId()) name += "[" + defaultToUtf8(item.getDocId()) + "]";
    return name;
}

/// Why the item's file could not be read, where the processor knows it.
std::string reasonOf(const IDocumentProcessorItem& item) {
    const auto* own = dynamic_cast<const DocumentProcessorItemImp*>(&item);
    return own ? own->getErrorReason() : std::string();
}

/// All that settling needs of a claimed item that waits for those before it.
struct Settlement {
    DocumentPass::Claim claim;
    /// The item but its text.
    DocumentProcessorItemImp item;
};

DocumentProcessorItemUser& userItem(IDocumentProcessorItem& item) {
    return dynamic_cast<DocumentProcessorItemUser&>(item);
}

}  // namespace

void DocumentTally::count(const IDocumentProcessorItem& item) {
    ++(item.hasError() ? skipped_ : kept_);
    if (!item.hasError() || item.getErrorCode() == kEmptyRecordError) return;
    std::string text = getEngineMessage(kSkippedDocumentMessage) + ": " + nameOf(item) + "- " +
                       getEngineMessage(item.getErrorCode());
    if (const std::string reason = reasonOf(item); !reason.empty()) text += ": " + reason;
    reportMessage(callback_, kSkippedDocumentMessage, StatusMessage::kWarning, text, kUtf8Name);
}

void DocumentTally::reportSummary() const {
    reportMessage(callback_, kSummaryMessage, StatusMessage::kInformation,
                  getEngineMessage(kSummaryMessage) + ": " + std::to_string(kept_) + " documents kept - " +
                      std::to_string(skipped_) + " documents skipped");
}

DocumentWalk::DocumentWalk(const PassContext& context, ParseProgress& progress, PtnMatcherOutput& output)
    : context_(context), progress_(progress), output_(output) {
    IDocumentProcessor& processor = context.processor;
    items_.reset(processor.createItemIterator(&context.resource, context.mode, true, context.itemLanguage));
    progress_.setTotals(processor.getTotalSize(), processor.getInputCount());
    progress_.begin();
}

DocumentWalk::~DocumentWalk() = default;

unsigned DocumentWalk::analyzeInParallel(IDocumentAnalysis& analysis, DocumentTally* tally) {
    int allowed = context_.processor.getMaxDocuments();
    // Each thread takes it once for each item: on many short files, behind all the others.
    BriefLock documentFetch{BriefLock::kTeamSpins};
    FirstError error;
    std::atomic<unsigned> stored = 0;
    // The processor's own items are read and cleansed by the thread that takes them; those of any other
    // iterator are ready when taken.
    auto* const ownItems = dynamic_cast<DocumentProcessorItemIteratorImp*>(items_.get());
    SettlingLine<Settlement> line;

    const auto settle = [&](const DocumentPass::Claim& claimed, const IDocumentProcessorItem& item) {
        if (ownItems) ownItems->pass().settle(claimed, dynamic_cast<const DocumentProcessorItemImp&>(item));
        if (tally) tally->count(item);
    };
    // Items are taken one at a time, in input order, and their documents get their places in the pattern
    // output in that order, before any thread may write there. A thread settles its last item, in the
    // order of the claims, as it claims the next: one turn of the lock for each item.
    const auto settleAndClaim = [&](int thread, std::optional<unsigned> last, IDocumentProcessorItem& item,
                                    DocumentPass::Claim& claimed,
                                    std::unique_ptr<DocumentPass>& worker) -> std::optional<unsigned> {
        const std::lock_guard lock(documentFetch);
        if (error.failed()) return std::nullopt;
        if (last && line.heads(*last)) {
            line.settleHead([&] { settle(claimed, item); },
                            [&](const Settlement& kept) { settle(kept.claim, kept.item); });
        } else if (last) {
            line.keep(*last, {std::move(claimed), dynamic_cast<const DocumentProcessorItemImp&>(item)});
        }
        if (!items_->hasMore() || allowed < 1) return std::nullopt;
        --allowed;
        if (!ownItems) {
            items_->next(&item);
        } else {
            if (!worker) worker = ownItems->pass().createWorker();
            claimed = ownItems->pass().claim(userItem(item));
        }
        // An item that turns out to be in error is not analysed, and leaves its place empty.
        beginPatternOutput(thread, item, analysis);
        return line.claim();
    };

#pragma omp parallel num_threads(context_.threads)
    error.guard([&] {
        const DocFilter::ThreadScope filterThread;
        const int thread = omp_get_thread_num();
        const std::unique_ptr<IDocumentProcessorItem> item{context_.processor.createUserItem()};
        std::unique_ptr<DocumentPass> worker;
        // The claim and the item of the last ticket stay as they are until they are settled.
        DocumentPass::Claim claimed;
        Document document;
        for (std::optional<unsigned> last; (last = settleAndClaim(thread, last, *item, claimed, worker));) {
            if (worker) worker->prepare(claimed, userItem(*item));
            document.reset(*item);
            stored += static_cast<unsigned>(analysis.analyze(thread, document, *item));
        }
    });
    releaseIdleThreads();
    error.rethrow();
    return stored;
}

bool DocumentWalk::take(IDocumentProcessorItem& item) {
    if (!items_->hasMore()) return false;
    items_->next(&item);
    return true;
}

void DocumentWalk::beginPatternOutput(int thread, const IDocumentProcessorItem& item,
                                      const IDocumentAnalysis& analysis) {
    if (analysis.writesPatterns(item) && output_.isOpen() && item.getLanguage() != kJapanese)
        output_.beginDocument(thread);
}

int DocumentWalk::store(Document& document, const IDocumentProcessorItem& item, Segments segments) {
    if (context_.repository == nullptr) return 0;
    int stored = 0;
    VyrmDocumentImp view;
    const auto storeSegment = [&](const IndexedSegment* segment) {
        view.show(document, segment, item);
        const std::lock_guard lock(repositoryWrite_);
        stored += static_cast<int>(context_.repository->storeDocumentMatches(view));
    };
    if (segments == Segments::Current) {
        storeSegment(document.getCurrentSegment());
    } else {
        for (IIndexedSegmentIterator each = document.createSegmentIterator(); each.hasMore();)
            storeSegment(each.next());
    }
    document.setStoredCount(stored);
    return stored;
}

DocumentSteps::DocumentSteps(DocumentWalk& walk, IDocumentAnalysis& analysis, const char* outOfMemorySource)
    : walk_(walk),
      analysis_(analysis),
      outOfMemorySource_(outOfMemorySource),
      item_(walk.context().processor.createUserItem()) {}

DocumentSteps::~DocumentSteps() = default;

bool DocumentSteps::hasMore() {
    if (segments_.hasMore()) return true;
    try {
        if (!walk_.take(*item_)) return false;
        analyzeNext();
    } catch (const std::bad_alloc&) {
        if (outOfMemorySource_ == nullptr) throw;
        throw engineError(kOutOfMemoryCode, outOfMemorySource_);
    }
    segments_ = document_.createSegmentIterator();
    return true;
}

void DocumentSteps::analyzeNext() {
    analysis_.prepare();
    walk_.beginPatternOutput(kThread, *item_, analysis_);
    document_.reset(*item_);
    analysis_.analyze(kThread, document_, *item_);
}

IVyrmDocument* DocumentSteps::next() {
    view_.show(document_, segments_.hasMore() ? segments_.next() : nullptr, *item_);
    return &view_;
}

}  // namespace OVEX
