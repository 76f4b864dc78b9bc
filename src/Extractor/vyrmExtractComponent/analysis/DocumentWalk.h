#pragma once

#include <functional>

namespace OVEX {

class Document;
class ICallback;
class IDocumentProcessorItem;
class IDocumentProcessorItemIterator;
class IProjectServices;

// What the passes over a project's documents have in common.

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

/// Shares the items out among `threads` threads at most, each with an item and a Document of its own, until
/// they end or the processor's maximum is reached. `taken` is called for one item at a time, in input order;
/// `analyze` follows on the same thread, without a lock. The first exception stops all threads after their
/// current document, and is rethrown.
void analyzeInParallel(IProjectServices& project, IDocumentProcessorItemIterator& items, int threads,
                       const std::function<void(int thread, IDocumentProcessorItem&)>& taken,
                       const std::function<void(int thread, Document&, IDocumentProcessorItem&)>& analyze);

}  // namespace OVEX
