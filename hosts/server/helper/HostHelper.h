#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/Export.h"
#include "hosts/common/XmlElement.h"
#include "mrxscoringzqmodule/ZqHost.h"

namespace ZqCppHelperV1 {

using XMLElement = OVEX::hosts::XmlElement;
/// A document is its root element.
using XMLDocument = OVEX::hosts::XmlElement;
using XMLException = OVEX::hosts::XmlError;

/// A component's access to its host and to the host's XML documents.
class OVEX_API HostHelper {
public:
    /// Nothing for a null host. The host must outlive the helper.
    static std::optional<HostHelper> create(ZQHost* host);

    static XMLDocument createNew(std::string_view rootName) { return XMLDocument(rootName); }
    /// Throws XMLException.
    static XMLDocument createFromContents(std::string_view xml) { return XMLDocument::parse(xml); }
    static std::string doc2string(const XMLDocument& document);

    /// Throws StatusException and XMLException.
    XMLDocument getHostInformation() const;

private:
    explicit HostHelper(ZQHost& host) : host_(&host) {}

    ZQHost* host_;
};

}  // namespace ZqCppHelperV1
