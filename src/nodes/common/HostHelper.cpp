#include "nodes/common/HostHelper.h"

#include "nodes/common/BufferHelper.h"

namespace VantoextCppHelper {

XMLDocument HostHelper::createNew(const std::string& rootName) const {
    VantoextHostElement* document = nullptr;
    if (services_->newDocument(services_->context, rootName.c_str(), &document) != kVantoextOk)
        throw XMLException();
    return XMLDocument(document);
}

XMLDocument HostHelper::createFromContents(const std::string& text) const {
    VantoextHostElement* document = nullptr;
    if (services_->parseDocument(services_->context, text.c_str(), &document) != kVantoextOk)
        throw XMLException();
    return XMLDocument(document);
}

XMLDocument HostHelper::getHostInformation(int* errorCode) const {
    BufferHelper buffer(BufferHelper::kDocumentSize);
    const int status = buffer.fill(
        [&](auto... into) { return services_->getHostInformation(services_->context, into..., errorCode); });
    return status == kVantoextOk ? createFromContents(buffer.text()) : XMLDocument();
}

}  // namespace VantoextCppHelper
