/*
 * Shares the documents of a pass out among an OpenMP team, and counts those kept and skipped. Each
 * thread takes the next item under a common mutex, which also covers the taken callback, and then
 * analyses it outside the lock. Its item object and its Document are created once and serve for
 * all the documents it takes. DocumentTally has no lock of its own, so concurrent passes over it
 * must be serialised by the caller, as a call from within taken is.
 */
#include "Extractor/vyrmExtractComponent/analysis/DocumentWalk.h"

#include <memory>
#include <mutex>

#include <omp.h>

#include "Extractor/vyrmExtractComponent/IProjectServices.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "common/EncodingConverter.h"
#include "common/FirstError.h"
#include "common/Messages.h"
#include "common/Paths.h"
#include "common/Reporting.h"
#include "docfilter/DocFilter.h"
#include "vyrcore/IDocumentProcessor.h"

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
        // The limit counts bytes before the conversion: a text of 130 bytes gives its first 100
        // and "...]", one of exactly 100 is quoted whole. A null text gives "[]".
        return "[" + defaultToUtf8(text.substr(0, kMaxQuotedLength)) +
               (text.size() > kMaxQuotedLength ? "...]" : "]");
    }
    std::string name = item.getPath();
    if (*item.getDocId()) name += "[" + defaultToUtf8(item.getDocId()) + "]";
    return name;
}

}  // namespace

void DocumentTally::count(const IDocumentProcessorItem& item) {
    ++(item.hasError() ? skipped_ : kept_);
    // An item with error 1198 still counts as skipped, but gives no warning.
    if (!item.hasError() || item.getErrorCode() == kEmptyRecordError) return;
    reportMessage(callback_, kSkippedDocumentMessage, StatusMessage::kWarning,
                  getEngineMessage(kSkippedDocumentMessage) + ": " + nameOf(item) + "- " +
                      getEngineMessage(item.getErrorCode()),
                  kUtf8Name);
}

void DocumentTally::reportSummary() const {
    reportMessage(callback_, kSummaryMessage, StatusMessage::kInformation,
                  getEngineMessage(kSummaryMessage) + ": " + std::to_string(kept_) + " documents kept - " +
                      std::to_string(skipped_) + " documents skipped");
}

void analyzeInParallel(IProjectServices& project, IDocumentProcessorItemIterator& items, int threads,
                       const std::function<void(int, IDocumentProcessorItem&)>& taken,
                       const std::function<void(int, Document&, IDocumentProcessorItem&)>& analyze) {
    IDocumentProcessor& processor = *project.getDocumentProcessor();
    int allowed = processor.getMaxDocuments();
    std::mutex documentFetch;
    FirstError error;

    const auto take = [&](int thread, IDocumentProcessorItem& item) {
        const std::lock_guard lock(documentFetch);
        // Tested under the lock, as the threads share both the iterator and the allowance. With a
        // maximum of 2 and five items, the third call returns false and its thread leaves the
        // loop.
        if (error.failed() || !items.hasMore() || allowed < 1) return false;
        --allowed;
        taken(thread, *items.next(&item));
        return true;
    };

#pragma omp parallel num_threads(threads)
    // An exception must not leave an OpenMP region, so it is kept in error until the team has
    // joined and is rethrown after it.
    error.guard([&] {
        const DocFilter::ThreadScope filterThread;
        const int thread = omp_get_thread_num();
        const std::unique_ptr<IDocumentProcessorItem> item{processor.createUserItem()};
        Document document;
        while (take(thread, *item)) analyze(thread, document, *item);
    });
    error.rethrow();
}

}  // namespace OVEX
