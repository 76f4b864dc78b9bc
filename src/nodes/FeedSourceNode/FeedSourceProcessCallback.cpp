#include "nodes/FeedSourceNode/FeedSourceProcessCallback.h"

namespace OVEX::nodes {

void FeedSourceProcessCallback::reportStatus(const StatusMessage& message) {
    switch (message.subCode) {
        case StatusMessage::kProgress: return sendInformationStatus(message.text);
        case StatusMessage::kInformation: return sendInfoStatus(message.text);
        case StatusMessage::kWarning: return sendWarningStatus(message.text);
        case StatusMessage::kFatal: return sendFatalStatus(message.code, message.text);
        default: return;
    }
}

void FeedSourceProcessCallback::sendInformationStatus(const std::string& text) const {
    if (text.starts_with("<?xml")) return peer_.sendStatusDocument(text);
    peer_.sendStatus({.severity = Severity::Information, .message = text, .parameter = ""});
}

void FeedSourceProcessCallback::sendInfoStatus(const std::string& text) const {
    sendInformationStatus("Info: " + text);
}

void FeedSourceProcessCallback::sendWarningStatus(const std::string& text) const {
    peer_.sendStatus({.severity = Severity::Warning, .message = text});
}

void FeedSourceProcessCallback::sendFatalStatus(int code, const std::string& text) const {
    peer_.sendStatus({.severity = Severity::Fatal, .code = code, .message = text});
}

}  // namespace OVEX::nodes
