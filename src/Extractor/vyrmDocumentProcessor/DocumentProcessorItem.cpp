#include "Extractor/vyrmDocumentProcessor/DocumentProcessorItem.h"

#include <algorithm>
#include <limits>

#include "Extractor/vyrmDocumentProcessor/InputItem.h"
#include "common/messages/Messages.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

const InputItem& inputOf(const DocumentProcessorItemImp::Record& record) {
    static const InputItem kNoInput;
    return record.input ? *record.input : kNoInput;
}

bool isWholeFile(const InputItem& input, std::uint64_t length) {
    if (input.convertedPath.empty()) return input.isFile() && length == 0;
    const platform::FileInfo converted = platform::fileInfo(input.convertedPath);
    return converted.kind == platform::FileKind::Missing || converted.size == length;
}

}  // namespace

const char* DocumentProcessorItemImp::getInputId() const { return inputOf(record_).id.c_str(); }

int DocumentProcessorItemImp::getInputNumber() const { return inputOf(record_).inputNumber; }

const char* DocumentProcessorItemImp::getPath() const { return inputOf(record_).path.c_str(); }

const char* DocumentProcessorItemImp::getConvertedPath() const {
    return inputOf(record_).convertedPath.c_str();
}

std::string DocumentProcessorItemImp::getErrorMessage() const {
    return hasError() ? getEngineMessage(record_.errorCode) : std::string();
}

const char* DocumentProcessorItemImp::getInputText() const {
    const InputItem* input = record_.input.get();
    return !input || (input->isFile() && input->text.empty()) ? nullptr : input->text.c_str();
}

std::uint32_t DocumentProcessorItemImp::getSize() const {
    const InputItem& input = inputOf(record_);
    const auto length = static_cast<std::uint64_t>(record_.length);
    const std::uint64_t size = isWholeFile(input, length) ? platform::fileInfo(input.path).size : length;
    return std::min<std::uint64_t>(size, std::numeric_limits<std::uint32_t>::max());
}

int DocumentProcessorItemImp::getEncodingId() const { return inputOf(record_).encodingId; }

}  // namespace OVEX
