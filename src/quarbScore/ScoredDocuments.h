/*
 * Pairs each document of an engine iterator with the categories that a scorer finds for it. The
 * scoring happens inside next(), so a document costs nothing until the caller reaches it. The view
 * and the scorer's result are both reused, so what next() returns holds only until the following
 * call.
 */
#pragma once

#include <memory>

#include "quarbScore/QuarbScorer.h"
#include "rulegrader/IScoredDocument.h"
#include "vyrcore/IVyrmDocumentIterator.h"

namespace OVEX {

/// One of the engine's documents together with its categories.
class ScoredDocumentImp final : public IScoredDocument {
public:
    // Must run before the first getter. Neither pointer is owned here, and categories is null when
    // the scorer has no model.
    void show(const IVyrmDocument& document, IMatchedCategoriesIterator* categories) {
        document_ = &document;
        categories_ = categories;
    }

    int getLanguage() const override { return document_->getLanguage(); }
    int getInputNumber() const override { return document_->getInputNumber(); }
    bool hasConvertedPath() const override { return document_->hasConvertedPath(); }
    const std::string& getConvertedPath() const override { return document_->getConvertedPath(); }
    int getInputTag() const override { return document_->getEncodingId(); }
    const std::string& getPath() const override { return document_->getPath(); }
    // The id is the engine's sequence number; the textual id comes from getDocIdText().
    // Neighbouring segments with the same number end up in one document of the result index.
    int getDocumentId() const override { return document_->getSequenceNumber(); }
    const std::string& getDocIdText() const override { return document_->getDocId(); }
    std::int64_t getSegmentNumber() const override { return document_->getSegmentNumber(); }
    std::uint64_t getTermCount() const override { return document_->getSegmentTermCount(); }
    int getElementCount() const override { return document_->getElementCount(); }
    IMatchedCategoriesIterator* getMatchedCategories() const override { return categories_; }

private:
    const IVyrmDocument* document_ = nullptr;
    IMatchedCategoriesIterator* categories_ = nullptr;
};

/// Scores each document that the engine yields.
class IVyrmScoredDocumentIteratorImp final : public IVyrmScoredDocumentIterator {
public:
    IVyrmScoredDocumentIteratorImp(std::unique_ptr<IVyrmDocumentIterator> documents, documentScorer& scorer)
        : documents_(std::move(documents)), scorer_(scorer) {}

    bool hasMore() override { return documents_->hasMore(); }

    // Call this only while hasMore() is true, since the engine's document is dereferenced at once.
    IScoredDocument* next() override {
        const IVyrmDocument& document = *documents_->next();
        view_.show(document, scorer_.scoreDocument(document));
        return &view_;
    }

private:
    std::unique_ptr<IVyrmDocumentIterator> documents_;
    // Borrowed, so the scorer must outlive this iterator.
    documentScorer& scorer_;
    ScoredDocumentImp view_;
};

}  // namespace OVEX
