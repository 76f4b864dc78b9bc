/*
 * Builds exception texts, converted to UTF-8 and ending in the memory usage at construction.
 */
#include "common/CException.h"

#include "common/encoding/EncodingConverter.h"
#include "common/messages/Messages.h"

namespace OVEX {

CException::CException(int code, const std::string& message, const std::string& fileName, int lineNumber)
    : code_(code), message_(defaultToUtf8(message.c_str())), fileName_(fileName), lineNumber_(lineNumber) {
    message_ += " - ";
    appendMemoryUsage(message_);
}

std::string CException::getFullMessage() const {
    return fileName_ + ":" + std::to_string(lineNumber_) + " - " + std::to_string(code_) + " - " + message_;
}

}  // namespace OVEX
