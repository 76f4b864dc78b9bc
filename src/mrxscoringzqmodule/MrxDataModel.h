#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/server/helper/FieldInfo.h"

namespace OVEX {

/// Edits the host's data model documents.
struct MrxDataModel {
    /// The document with `fields` appended; nothing when it has no Fields element. Throws XMLException.
    static std::optional<std::string> addFields(std::string_view dataModel,
                                                const std::vector<WQZQ_940::FieldInfo>& fields);
};

}  // namespace OVEX
