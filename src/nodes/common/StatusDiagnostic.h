#pragma once

#include <string>

#include "common/StatusMessage.h"
#include "nodes/common/HostDocuments.h"

namespace OVEX::nodes {

/// A status message as the host shows it. One that is not progress, information or a warning gives its
/// codes only.
inline Diagnostic toDiagnostic(const StatusMessage& status) {
    const auto diagnostic = [&](Severity severity, const std::string& message, const std::string& parameter) {
        return Diagnostic{severity, status.code, status.subCode, message, parameter};
    };
    switch (status.subCode) {
        case StatusMessage::kProgress:
            return diagnostic(Severity::Information, status.text + " {0}%", std::to_string(status.percent));
        case StatusMessage::kInformation:
        case StatusMessage::kVerbose: return diagnostic(Severity::Information, status.text, "");
        case StatusMessage::kWarning: return diagnostic(Severity::Warning, status.text, "");
        default: return diagnostic(Severity::None, "", "");
    }
}

}  // namespace OVEX::nodes
