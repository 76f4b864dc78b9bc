#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "vyrcore/IDocumentProcessorItem.h"

namespace OVEX {

class InputItem;

/// An item as the processor keeps it between passes: everything about a document but its text.
class DocumentProcessorItemImp : public IDocumentProcessorItem {
public:
    struct Record {
        static constexpr int kInitialLanguage = 2;  // English

        /// Shared, so that a caller's item stays usable after the processor is reset. May be null.
        std::shared_ptr<InputItem> input;
        std::string docId;
        int sequenceNumber = 0;
        int errorCode = 0;
        /// Why the document's file could not be read, in the filter's words; empty when the code says all.
        std::string errorReason;
        std::int64_t start = 0;
        std::int64_t length = 0;
        int language = kInitialLanguage;
    };

    Record& record() { return record_; }
    const Record& record() const { return record_; }

    const char* getInputId() const override;
    const char* getDocId() const override { return record_.docId.c_str(); }
    int getInputNumber() const override;
    int getSequenceNumber() const override { return record_.sequenceNumber; }
    const char* getPath() const override;
    bool hasConvertedPath() const override { return *getConvertedPath() != '\0'; }
    const char* getConvertedPath() const override;
    bool hasError() const override { return record_.errorCode != 0; }
    int getErrorCode() const override { return record_.errorCode; }
    std::string getErrorMessage() const override;
    /// What the warning of a skipped document adds to getErrorMessage(): empty, or why its file failed.
    const std::string& getErrorReason() const { return record_.errorReason; }
    const char* getText() const override { return ""; }
    const char* getInputText() const override;
    std::int64_t getStartOffset() const override { return record_.start; }
    std::int64_t getLength() const override { return record_.length; }
    std::uint32_t getSize() const override;
    int getLanguage() const override { return record_.language; }
    int getEncodingId() const override;

private:
    Record record_;
};

/// The caller's item, which a pass fills with one document after another.
class DocumentProcessorItemUser final : public DocumentProcessorItemImp {
public:
    const char* getText() const override { return text_.c_str(); }
    void setText(std::string_view text) { text_ = text; }
    /// The pass prepares the text right here, in room that earlier documents have left.
    std::string& text() { return text_; }

private:
    std::string text_;
};

}  // namespace OVEX
