/*
 * Runs one reading pass over the project's documents and returns how many were kept.
 * runPreprocessingPass() reports 0 percent, then readDocuments() reads the documents one after
 * another and hands each to a progress counter and to a tally; the tally's summary and 100 percent
 * close the pass. A cancellation noticed by the progress counter is thrown from the loop and ends
 * the pass without a summary.
 */
#include "Extractor/vyrMineApi/Preprocessing.h"

#include <cstdint>
#include <memory>
#include <string>

#include "Extractor/vyrmIndexComponent/analysis/DocumentWalk.h"
#include "Extractor/vyrmProjectComponent/IVyrmProject.h"
#include "common/encoding/EncodingConverter.h"
#include "common/messages/Messages.h"
#include "common/messages/ParseProgress.h"
#include "common/messages/Reporting.h"
#include "docfilter/DocFilter.h"
#include "vyrcore/IDocumentProcessor.h"

namespace OVEX {
namespace {

/// Looks at the progress after every hundredth of the inputs.
class PreprocessingProgress {
public:
    PreprocessingProgress(ICallback* callback, const IDocumentProcessor& processor)
        : callback_(callback),
          totalSize_(processor.getTotalSize()),
          inputCount_(processor.getInputCount()),
          step_(ParseProgress::reportStepFor(inputCount_)) {}

    void count(const IDocumentProcessorItem& item) {
        doneSize_ += item.getSize();
        // Between steps nothing is reported and no cancellation is noticed: with a step of 5, only
        // documents 5, 10, 15 and so on get past this line.
        if (++doneCount_ % step_ != 0) return;
        if (const int percent = percentDone(); percent != lastPercent_) {
            lastPercent_ = percent;
            reportProgress(callback_, kPhasePreprocessing, percent);
        }
        throwIfCancelled(callback_, kFacadeSource);
    }

private:
    int percentDone() const {
        const bool bySize = totalSize_ != 0 && totalSize_ != IDocumentProcessor::kSizeOverflow;
        // Rounds down: 999 of a total size of 1000 gives 99. Without a usable total size the count
        // decides, so 50 of 200 documents give 25.
        if (bySize) return static_cast<int>(doneSize_ * 100 / totalSize_);
        return inputCount_ == 0 ? 0 : static_cast<int>(doneCount_ * 100 / inputCount_);
    }

    ICallback* callback_;
    std::uint64_t totalSize_;
    std::uint64_t inputCount_;
    std::uint64_t step_;
    std::uint64_t doneSize_ = 0;
    std::uint64_t doneCount_ = 0;
    // Matches the 0 percent that runPreprocessingPass() has reported already, so that it is not
    // sent twice.
    int lastPercent_ = 0;
};

/// Counts and warns as every pass does, and counts apart the documents that were refused because the
/// document converter is missing, which it names once.
class PreprocessingTally {
public:
    explicit PreprocessingTally(ICallback* callback) : callback_(callback), documents_(callback) {}

    /// On the thread that read the item, while it is prepared for conversions.
    void count(const IDocumentProcessorItem& item) {
        documents_.count(item);
        if (!item.hasError()) return;
        ++skipped_;
        // Other errors count as skipped and no more. The converter is named only for a filtering
        // error on a path that needs it, and only while it has a problem to report.
        if (item.getErrorCode() != kBadFiltering || !DocFilter::needsConverter(item.getPath())) return;
        const std::string problem = DocFilter::converterProblem();
        if (problem.empty()) return;
        // The counter goes up for each such document, but the warning goes out for the first
        // alone.
        if (unconverted_++ == 0) {
            reportMessage(callback_, kFilteringIssue, StatusMessage::kWarning,
                          getEngineMessage(kFilteringIssue) + ": " + problem, kUtf8Name);
        }
    }

    int kept() const { return documents_.kept(); }

    void reportSummary() const {
        std::string text = getEngineMessage(kSummary) + ": " + std::to_string(kept()) + " documents kept - " +
                           std::to_string(skipped_) + " documents skipped";
        if (unconverted_ > 0)
            text += " - " + std::to_string(unconverted_) + " of them for want of the document converter";
        reportMessage(callback_, kSummary, StatusMessage::kInformation, text);
    }

private:
    static constexpr int kSummary = 1190;
    static constexpr int kFilteringIssue = 1192;
    static constexpr int kBadFiltering = 1200;

    ICallback* callback_;
    DocumentTally documents_;
    int skipped_ = 0;
    int unconverted_ = 0;
};

void readDocuments(IVyrmProject& project, PreprocessingTally& tally) {
    // Declared first, so it is destroyed last, after the iterator and the item.
    const DocFilter::ThreadScope filterThread;
    IDocumentProcessor& processor = *project.getDocumentProcessor();
    PreprocessingProgress progress(project.getCallback(), processor);
    const std::unique_ptr<IDocumentProcessorItemIterator> items{
        processor.createItemIterator(project.getResource(), kPassPreprocessing, false, 0)};
    const std::unique_ptr<IDocumentProcessorItem> item{processor.createUserItem()};
    while (items->hasMore()) {
        // One item serves for all documents, so both counters must take what they need from it
        // before the next round.
        items->next(item.get());
        progress.count(*item);
        tally.count(*item);
    }
}

}  // namespace

int runPreprocessingPass(IVyrmProject& project) {
    project.getResource();
    ICallback* callback = project.getCallback();
    throwIfCancelled(callback, kFacadeSource);
    reportProgress(callback, kPhasePreprocessing, 0);

    PreprocessingTally tally(callback);
    readDocuments(project, tally);
    tally.reportSummary();
    reportProgress(callback, kPhasePreprocessing, 100);
    throwIfCancelled(callback, kFacadeSource);
    return tally.kept();
}

}  // namespace OVEX
