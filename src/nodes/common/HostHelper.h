#pragma once

#include <string>

#include "nodes/common/XMLElement.h"

namespace VantoextCppHelper {

/// Makes host documents. A failing host call throws XMLException.
class HostHelper {
public:
    explicit HostHelper(const VantoextHostServices& services) : services_(&services) {}

    XMLDocument createNew(const std::string& rootName) const;
    XMLDocument createFromContents(const std::string& text) const;
    /// A missing document when the host gives none.
    XMLDocument getHostInformation(int* errorCode) const;

private:
    const VantoextHostServices* services_;
};

}  // namespace VantoextCppHelper
