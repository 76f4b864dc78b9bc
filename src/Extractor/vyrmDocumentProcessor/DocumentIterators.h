/*
 * Adapts a document pass to the iterator interfaces of the document processor. The item iterator
 * keeps no position of its own: hasMore() and next() move the shared DocumentPass, so two
 * iterators on one pass draw from the same supply. The text iterator wraps an item iterator, and
 * the language iterator walks a table of counts.
 */
#pragma once

#include <memory>

#include "Extractor/vyrmDocumentProcessor/DocumentPass.h"
#include "vyrcore/IDocumentProcessor.h"

namespace OVEX {

class DocumentProcessorItemIteratorImp final : public IDocumentProcessorItemIterator {
public:
    explicit DocumentProcessorItemIteratorImp(DocumentPass& pass) : pass_(pass) {}

    // Once this has answered false it stays false, even if the pass is begun again for another
    // iterator. The call can also finish the pass, so it is more than a query.
    bool hasMore() override { return more_ = more_ && pass_.findNextOrFinish(); }
    IDocumentProcessorItem* next(IDocumentProcessorItem* item) override {
        // The item must be a DocumentProcessorItemUser, as the pass writes into its record and
        // text; the reference cast throws std::bad_cast for another type.
        pass_.next(dynamic_cast<DocumentProcessorItemUser&>(*item));
        return item;
    }
    /// For callers on many threads, which take the steps of next() one by one.
    DocumentPass& pass() { return pass_; }

private:
    // Not owned, so the pass must outlive the iterator.
    DocumentPass& pass_;
    bool more_ = true;
};

class DocumentProcessorTextIteratorImp final : public IDocumentProcessorTextIterator {
public:
    DocumentProcessorTextIteratorImp(std::unique_ptr<IDocumentProcessorItemIterator> items,
                                     ICallback* callback, bool render, int limitKiB);

    bool hasMore() override { return items_->hasMore(); }
    void next(int& sequenceNumber, std::string& text) override;

private:
    std::string sectionContent();

    std::unique_ptr<IDocumentProcessorItemIterator> items_;
    ICallback* callback_;
    bool render_;
    std::size_t limit_;
    // Reused by next(), which overwrites the record and text of the document before.
    DocumentProcessorItemUser item_;
    EncodingConverter converter_;
};

class DocumentProcessorDetectedLanguageIterator final : public IDocumentProcessorDetectedLanguageIterator {
public:
    explicit DocumentProcessorDetectedLanguageIterator(const LanguageCounts& counts) : counts_(counts) {}

    bool hasMore() override;
    IDocumentProcessorDetectedLanguage* next() override;

private:
    struct DocumentProcessorDetectedLanguage final : IDocumentProcessorDetectedLanguage {
        int getLanguage() const override { return language; }
        int getCount() const override { return count; }

        int language = 0;
        int count = 0;
    };

    // Refers to the caller's table, which must outlive the iterator; counts changed during the
    // walk are seen by it.
    const LanguageCounts& counts_;
    int nextLanguage_ = 0;
    // next() returns a pointer to this member, so a result holds good until the following call.
    DocumentProcessorDetectedLanguage current_;
};

}  // namespace OVEX
