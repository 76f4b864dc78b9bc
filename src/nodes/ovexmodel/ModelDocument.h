#pragma once

#include <string>
#include <vector>

#include "nodes/common/HostDocuments.h"
#include "plexaml/PlexaML.h"

namespace OVEX::nodes {

/// What the text-model node keeps of its settings once the model document is built.
struct OVEXModelSettings {
    PlexaML document;
    bool readPath = false;  ///< The text field holds paths of documents, not their text.
    bool interactive = false;
    bool debug = false;
    std::string textField;
    std::string language;
    std::string translateFrom;
};

/// The error codes of the node's configure step.
enum ModelError : int {
    kModelOk = 0,
    kBadTextField = 2,
    kNoTemplate = 4,
    kBadTemplate = 5,
    kNoTextLinkPatterns = 6,
    kNoStructuredFields = 7,
    kNoXmlTags = 8,
};

/// Replaces `settings`. Its document becomes the template that `template_data` holds, with the
/// extraction and category-building parameters that the other settings select. After an error the
/// document has none of those.
ModelError buildModelDocument(OVEXModelSettings& settings, const std::vector<NodeParameter>& parameters);

}  // namespace OVEX::nodes
