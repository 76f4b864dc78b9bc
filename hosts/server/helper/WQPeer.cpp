#include "hosts/server/helper/WQPeer.h"

#include <stdexcept>

namespace WQZQ_940 {

using namespace ZqCppHelperV1;

WQPeer::WQPeer(ZQContext* context, ZQHost* host) : context_(context), host_(HostHelper::create(host)) {
    if (!context_ || !host_) throw std::invalid_argument("a component needs a context and a host");
}

ZqStatus WQPeer::EndExecution(int*) {
    dataHelper_.reset();
    return ZQ_OK;
}

ZqStatus WQPeer::CancelExecution(int*) {
    cancelled_ = true;
    return ZQ_OK;
}

ZQIterator& WQPeer::GetInputIterator(std::size_t input) const {
    ZQIterator* iterator = nullptr;
    require("getInputIterator",
            std::bind_front(context_->getInputIterator, context_->handle, input, &iterator));
    return *iterator;
}

void WQPeer::CollectMsgs(MessageType type, int code, std::string_view argument) {
    XMLElement& message = messages_.addElement("Message");
    message.addAttribute("type", std::to_string(type)).addAttribute("code", std::to_string(code));
    if (!argument.empty()) message.addElement("Argument").text = argument;
}

ZqStatus WQPeer::GetErrorDetail(char* buffer, std::size_t size, std::size_t* needed) const {
    return BufferHelper::copy(HostHelper::doc2string(messages_), buffer, size, needed);
}

XMLDocument WQPeer::GetContextInformation() const {
    return HostHelper::createFromContents(BufferHelper::fetch(
        "getContextInformation", std::bind_front(context_->getContextInformation, context_->handle)));
}

void WQPeer::ScanParameters() {
    XMLDocument parameters = HostHelper::createFromContents(
        BufferHelper::fetch("getParameters", std::bind_front(context_->getParameters, context_->handle)));
    MakeModelSettings(parameters);
}

std::string WQPeer::GetInputDataModel(std::size_t input) const {
    return BufferHelper::fetch("getInputDataModel",
                               std::bind_front(context_->getInputDataModel, context_->handle, input));
}

std::vector<FieldInfo> WQPeer::ParseDataModel(std::size_t input) const {
    XMLDocument dataModel = HostHelper::createFromContents(GetInputDataModel(input));
    return FieldInfo::fromDataModel(dataModel);
}

void WQPeer::SetDataHelper(std::unique_ptr<DataHelper> helper) {
    dataHelper_ = std::move(helper);
    cancelled_ = false;
}

}  // namespace WQZQ_940
