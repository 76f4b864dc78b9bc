/*
 * A status message converts its text to UTF-8 on construction, from the encoding that the caller
 * names.
 */
#include "common/StatusMessage.h"

#include "common/encoding/EncodingConverter.h"

namespace OVEX {

StatusMessage::StatusMessage(int code, const std::string& text, int percent, const char* encodingName)
    : StatusMessage(code, kProgress, text, encodingName) {
    // Set in the body, because a constructor that delegates can't initialise members as well.
    this->percent = percent;
}

StatusMessage::StatusMessage(int code, int subCode, const std::string& text, const char* encodingName)
    : code(code), subCode(subCode), text(EncodingConverter().toUtf8(encodingName, text.c_str())) {}

}  // namespace OVEX
