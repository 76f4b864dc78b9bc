#pragma once

#include <cstdint>
#include <string>

#include "vyrcore/IVyrmDocument.h"

namespace OVEX {

class Document;
class IDocumentProcessorItem;
class IndexedSegment;

/// The view of one segment that callers and repositories get. It owns nothing that it shows.
class VyrmDocumentImp final : public IVyrmDocument {
public:
    /// Points the view at a segment, which is null for a document that has none. Document, segment
    /// and item must stay as they are while the view is in use; it shows nothing before this call.
    void show(const Document& document, const IndexedSegment* segment, const IDocumentProcessorItem& item);

    int getLanguage() const override;
    int getInputNumber() const override;
    bool hasConvertedPath() const override;
    const std::string& getConvertedPath() const override { return convertedPath_; }
    int getEncodingId() const override;
    const std::string& getPath() const override;
    int getSequenceNumber() const override;
    const std::string& getInputId() const override;
    const std::string& getDocId() const override;
    std::int64_t getSegmentNumber() const override;
    std::uint64_t getSegmentTermCount() const override;
    int getElementCount() const override;

    IVyrmDocumentTermIterator* createTermIterator(bool leadTerms) const override;
    IVyrmDocumentRelationsIterator* createRelationsIterator() const override;
    IVyrmDocumentTermIterator* getTermIterator(bool leadTerms) const override {
        return createTermIterator(leadTerms);
    }

private:
    const Document* document_ = nullptr;
    const IndexedSegment* segment_ = nullptr;
    const IDocumentProcessorItem* item_ = nullptr;
    std::string convertedPath_;
};

}  // namespace OVEX
