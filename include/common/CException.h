#pragma once

#include <string>

#include "common/Export.h"

namespace OVEX {

/// The one exception of every library. It does not derive from std::exception: catch it by name.
///
/// Code 0 is a cancellation, 1 a failed allocation, 100-106 come from the text-model library,
/// 1000-1335 from the engine and 6000-6002 from the session store.
class OVEX_API CException {
public:
    /// `message` is in the default encoding. It is kept as UTF-8, followed by the process's memory use.
    CException(int code, const std::string& message, const std::string& fileName, int lineNumber);

    int getErrorCode() const { return code_; }
    /// UTF-8.
    std::string getMessage() const { return message_; }
    std::string getFileName() const { return fileName_; }
    int getLineNumber() const { return lineNumber_; }
    /// "file:line - code - message", as shown to users.
    std::string getFullMessage() const;

private:
    int code_;
    std::string message_;
    std::string fileName_;
    int lineNumber_;
};

}  // namespace OVEX
