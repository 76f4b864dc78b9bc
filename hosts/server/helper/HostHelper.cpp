#include "hosts/server/helper/HostHelper.h"

#include "hosts/server/helper/BufferHelper.h"

namespace ZqCppHelperV1 {

std::optional<HostHelper> HostHelper::create(ZQHost* host) {
    if (!host) return std::nullopt;
    return HostHelper(*host);
}

std::string HostHelper::doc2string(const XMLDocument& document) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>)" + document.toString();
}

XMLDocument HostHelper::getHostInformation() const {
    return createFromContents(
        BufferHelper::fetch("getHostInformation", std::bind_front(host_->getHostInformation, host_->handle)));
}

}  // namespace ZqCppHelperV1
