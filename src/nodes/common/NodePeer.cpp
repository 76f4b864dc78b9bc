#include "nodes/common/NodePeer.h"

#include <algorithm>

#include "nodes/common/BufferHelper.h"

namespace OVEX::nodes {
namespace {

using VantoextCppHelper::BufferHelper;

int giveDocument(const XMLDocument& document, char* buffer, std::size_t size, std::size_t* needed) {
    if (!document.isValid()) return kVantoextMissingDocument;
    return VantoextCppHelper::copyToBuffer(document.doc2string(), buffer, size, needed);
}

template <typename Call>
std::string fetchText(std::size_t firstSize, Call call) {
    BufferHelper buffer(firstSize);
    if (const int status = buffer.fill(call); status != kVantoextOk) throw StatusError{status};
    return buffer.text();
}

}  // namespace

NodePeer::NodePeer(const PeerContext& context, UnsetFields unsetFields)
    : hostPeer_(context.hostPeer), hostHelper_(context.services), unsetFields_(unsetFields) {}

int NodePeer::getDataModel(char* buffer, std::size_t size, std::size_t* needed) const {
    return giveDocument(dataModel_, buffer, size, needed);
}

int NodePeer::getExecutionRequirements(char* buffer, std::size_t size, std::size_t* needed) const {
    return giveDocument(executionRequirements_, buffer, size, needed);
}

int NodePeer::beginExecution(VantoextHostIterator* input, VantoextHostProgress* progress, int& errorCode) {
    dataHelper_.emplace(input, unsetFields_ == UnsetFields::ForwardToInput);
    cancelled_ = false;
    progress_ = progress;
    // Configure has no way to the host's messages: a setting misspelt would go by in silence.
    for (const std::string& name : unknownSettings_) {
        sendStatus(
            {.severity = Severity::Warning, .message = "unknown setting " + name + ", which is ignored"});
    }
    return onBeginExecution(errorCode);
}

int NodePeer::getRecordValue(std::size_t index, const void** data, std::size_t* length, int& errorCode) {
    if (isCancelled()) return kVantoextCancelled;
    return dataHelper().getRecordValue(index, data, length, &errorCode);
}

int NodePeer::endExecution(int& errorCode) {
    dataHelper_.reset();
    onEndExecution(errorCode);
    progress_ = nullptr;
    return kVantoextOk;
}

void NodePeer::sendStatus(const Diagnostic& diagnostic) const {
    sendStatusDocument(buildStatusDetail(hostHelper_, diagnostic).doc2string());
}

void NodePeer::sendStatusDocument(const std::string& xml) const {
    int ignoredErrorCode = 0;
    if (progress_) progress_->sendStatus(progress_->context, xml.c_str(), xml.size(), &ignoredErrorCode);
}

XMLDocument NodePeer::fetchHostInformation(int& errorCode) const {
    XMLDocument document = hostHelper_.getHostInformation(&errorCode);
    if (!document.isValid()) throw StatusError{kVantoextMissingDocument};
    return document;
}

XMLDocument NodePeer::fetchParameters(int& errorCode) {
    XMLDocument parameters =
        hostHelper_.createFromContents(fetchText(BufferHelper::kDocumentSize, [&](auto... into) {
            return hostPeer_.getParameters(hostPeer_.context, into..., &errorCode);
        }));
    unknownSettings_.clear();
    for (const NodeParameter& parameter : readParameters(parameters)) {
        if (!knowsSetting(parameter.name) &&
            std::ranges::find(unknownSettings_, parameter.name) == unknownSettings_.end())
            unknownSettings_.push_back(parameter.name);
    }
    return parameters;
}

XMLDocument NodePeer::fetchInputDataModel(int& errorCode) const {
    return hostHelper_.createFromContents(fetchText(BufferHelper::kDocumentSize, [&](auto... into) {
        return hostPeer_.getInputDataModel(hostPeer_.context, into..., &errorCode);
    }));
}

std::string NodePeer::fetchContainerPath(const char* key, int& errorCode) const {
    return fetchText(BufferHelper::kPathSize, [&](auto... into) {
        return hostPeer_.getContainerPath(hostPeer_.context, key, into..., &errorCode);
    });
}

DataHelper& NodePeer::dataHelper() {
    if (!dataHelper_) throw StatusError{kVantoextFailed};
    return *dataHelper_;
}

}  // namespace OVEX::nodes
