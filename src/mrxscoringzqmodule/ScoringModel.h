#pragma once

#include <map>
#include <string>
#include <vector>

#include "mrxscoringzqmodule/MrxScoringSettings.h"

namespace OVEX {

/// The host's model, fitted to the component's settings.
struct ScoringModel {
    /// Prunes the categories that are not selected and merges in the extraction settings.
    /// Throws CException when `hostXml` does not parse.
    ScoringModel(const std::string& hostXml, const MrxScoringSettings& settings);

    std::string xml;
    /// By type id, in UTF-8.
    std::map<int, std::string> typeNames;
    /// The selected paths that name no category of the model, in the order of the selection.
    std::vector<std::string> unknownSelections;
};

}  // namespace OVEX
