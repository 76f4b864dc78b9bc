#include "hosts/server/helper/FieldInfo.h"

#include <algorithm>
#include <array>

namespace WQZQ_940 {
namespace {

// Indexed by FieldInfo::Storage.
constexpr std::array<std::string_view, 7> kStorageNames = {"unknown", "integer", "real",     "string",
                                                           "date",    "time",    "timestamp"};

FieldInfo::Storage storageNamed(std::string_view name) {
    const auto found = std::find(kStorageNames.begin(), kStorageNames.end(), name);
    if (found == kStorageNames.end()) return FieldInfo::STORAGE_UNKNOWN;
    return static_cast<FieldInfo::Storage>(found - kStorageNames.begin());
}

}  // namespace

std::vector<FieldInfo> FieldInfo::fromDataModel(ZqCppHelperV1::XMLDocument& dataModel) {
    std::vector<FieldInfo> fields;
    const auto lists = dataModel.getElementsDirect("Fields");
    if (lists.empty()) return fields;
    for (const auto* field : lists.front()->getElementsDirect("Field")) {
        fields.emplace_back(field->getAttribute("name"), storageNamed(field->getAttribute("storage")));
    }
    return fields;
}

std::string_view FieldInfo::GetStorageName() const { return kStorageNames[storage_]; }

}  // namespace WQZQ_940
