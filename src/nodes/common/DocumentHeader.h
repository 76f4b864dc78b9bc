#pragma once

#include <string>

#include "nodes/common/HostDocuments.h"
#include "plexaml/PlexaML.h"

namespace OVEX::nodes {

/// Marks a text-model document as a node's. Only the nodes that link libplexaml include this.
inline void setDocumentHeader(PlexaML& document, const std::string& projectName) {
    document.setApplicationName("OVEX");
    document.setApplicationVersion("1.0");
    document.setCopyright(kRightsNotice);
    document.setCreatedBy("VOXA");
    document.setProjectName(projectName);
}

}  // namespace OVEX::nodes
