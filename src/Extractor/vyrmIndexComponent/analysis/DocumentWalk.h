#pragma once

// One pass over the project's documents, as both drivers make it: on many threads, or one document at a
// time through an iterator on the caller's thread. The walk hands out the items in input order and begins
// each in the pattern output; the driver analyses it; the walk stores the result in the output repository.

#include <memory>
#include <mutex>
#include <utility>

#include "Extractor/vyrmExtractComponent/store/views/VyrmDocumentImp.h"
#include "Extractor/vyrmIndexComponent/analysis/PassContext.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "vyrcore/IVyrmDocumentIterator.h"

namespace OVEX {

class ICallback;
class IDocumentProcessorItem;
class IDocumentProcessorItemIterator;
class ParseProgress;
class PtnMatcherOutput;

/// Counts the documents of a pass, and warns of those that are skipped. One thread at a time.
class DocumentTally {
public:
    explicit DocumentTally(ICallback* callback) : callback_(callback) {}

    void count(const IDocumentProcessorItem& item);
    int kept() const { return kept_; }
    void reportSummary() const;

private:
    ICallback* callback_;
    int kept_ = 0;
    int skipped_ = 0;
};

/// What a driver does with the documents of its walk.
class IDocumentAnalysis {
public:
    /// Whether the item's document is to be written to the pattern output, when that is open.
    virtual bool writesPatterns(const IDocumentProcessorItem& item) const = 0;
    /// Called by an iterator on each item that it takes, before the pattern output begins it.
    virtual void prepare() {}
    /// Fills the record, which the walk has reset for the item, on the OpenMP thread `thread`. Returns what
    /// the output repository stored.
    virtual int analyze(int thread, Document& document, IDocumentProcessorItem& item) = 0;

protected:
    ~IDocumentAnalysis() = default;
};

/// The items of one pass, with its progress. Made on one thread, before the pass's threads start.
class DocumentWalk {
public:
    /// Opens the items of the context's pass and begins the progress, which the caller ends. Context,
    /// progress and output must outlive the walk.
    DocumentWalk(const PassContext& context, ParseProgress& progress, PtnMatcherOutput& output);
    ~DocumentWalk();

    const PassContext& context() const { return context_; }
    ParseProgress& progress() { return progress_; }

    /// Analyses every item on the context's threads and returns the sum of what analyze() answered. Each
    /// thread has an item and a record of its own. The items are taken one at a time, in input order, and
    /// counted in `tally` when it is not null, until they end or the processor's maximum is reached. The
    /// first exception stops all threads after their current document, and is rethrown.
    unsigned analyzeInParallel(IDocumentAnalysis& analysis, DocumentTally* tally);

    /// Puts the next item into `item`; false at the end of the items. One thread at a time.
    bool take(IDocumentProcessorItem& item);
    /// Begins the item's document on the thread in the pattern output, when the analysis writes it there.
    void beginPatternOutput(int thread, const IDocumentProcessorItem& item,
                            const IDocumentAnalysis& analysis);

    /// Which of a record's segments store() hands to the repository.
    enum class Segments { Current, All };
    /// Stores the segments of the analysed record in the context's repository, one at a time whatever
    /// thread calls, and keeps the repository's answer in the record. Returns 0 without a repository.
    int store(Document& document, const IDocumentProcessorItem& item, Segments segments);

private:
    const PassContext& context_;
    ParseProgress& progress_;
    PtnMatcherOutput& output_;
    std::unique_ptr<IDocumentProcessorItemIterator> items_;
    std::mutex repositoryWrite_;
};

/// The steps of an iterator over a walk: the next document is analysed when the segments of the previous
/// one have been shown. The walk and the analysis must outlive it.
class DocumentSteps {
public:
    /// With `outOfMemorySource`, a failed allocation becomes CException 1 in its name.
    DocumentSteps(DocumentWalk& walk, IDocumentAnalysis& analysis, const char* outOfMemorySource = nullptr);
    ~DocumentSteps();

    bool hasMore();
    IVyrmDocument* next();

private:
    /// The caller is the engine's only thread, whatever team of its own it belongs to.
    static constexpr int kThread = 0;

    void analyzeNext();

    DocumentWalk& walk_;
    IDocumentAnalysis& analysis_;
    const char* outOfMemorySource_;
    std::unique_ptr<IDocumentProcessorItem> item_;
    Document document_;
    IIndexedSegmentIterator segments_;
    VyrmDocumentImp view_;
};

/// Walks the documents one at a time on the caller's thread, and shows each segment of each. It owns its
/// pass, a `Pass` made from the constructor's arguments, whose members `walk` and `analysis` it steps.
template <class Pass>
class DocumentWalkIterator final : public IVyrmDocumentIterator {
public:
    template <class... Args>
    explicit DocumentWalkIterator(const char* outOfMemorySource, Args&&... args)
        : pass_(std::forward<Args>(args)...), steps_(pass_.walk, pass_.analysis, outOfMemorySource) {}

    bool hasMore() override { return steps_.hasMore(); }
    IVyrmDocument* next() override { return steps_.next(); }

private:
    Pass pass_;
    DocumentSteps steps_;
};

}  // namespace OVEX
