#pragma once

#include <string>

#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Encodings.h"
#include "plexaml/PlexaML.h"

namespace OVEX {

/// PlexaML::parseFromFile or PlexaML::parseFromString.
using ModelParser = void (PlexaML::*)(const std::string&, int);

/// Parses a model into the default encoding, or into Shift-JIS when it turns out to be Japanese. The scorer
/// and the server plug-in read their models this way.
inline PlexaML parseModel(ModelParser parse, const std::string& input) {
    PlexaML model;
    (model.*parse)(input, kEncodingWindows1252);
    if (model.getLanguage() == kJapanese) {
        model = PlexaML();
        (model.*parse)(input, kEncodingShiftJis);
        model.setToEncoding(kShiftJisName);
    }
    return model;
}

}  // namespace OVEX
