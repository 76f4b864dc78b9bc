#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// One report from the engine to its caller.
struct OVEX_API StatusMessage {
    enum SubCode : int { kProgress = 0, kInformation = 3, kWarning = 4, kFatal = 5, kVerbose = 6 };

    /// The progress of a phase. `encodingName` names the encoding of `text`.
    StatusMessage(int code, const std::string& text, int percent, const char* encodingName);
    /// Any other message.
    StatusMessage(int code, int subCode, const std::string& text, const char* encodingName);

    int code;          ///< An engine message code, or a phase code from 1900 to 1912.
    int subCode;       ///< A SubCode.
    std::string text;  ///< UTF-8.
    int percent = 0;   ///< From 0 to 100; progress only.
};

}  // namespace OVEX
