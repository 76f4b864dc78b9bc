#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Export.h"
#include "hosts/server/helper/HostHelper.h"

namespace WQZQ_940 {

/// A field of a data model.
class OVEX_API FieldInfo {
public:
    enum Storage {
        STORAGE_UNKNOWN,
        STORAGE_INTEGER,
        STORAGE_REAL,
        STORAGE_STRING,
        STORAGE_DATE,
        STORAGE_TIME,
        STORAGE_TIMESTAMP,
    };

    FieldInfo(std::string name, Storage storage) : name_(std::move(name)), storage_(storage) {}

    /// The fields of a data model document; none when it has no Fields element.
    static std::vector<FieldInfo> fromDataModel(ZqCppHelperV1::XMLDocument& dataModel);

    const std::string& GetFieldName() const { return name_; }
    Storage GetStorage() const { return storage_; }
    /// The storage as a data model spells it.
    std::string_view GetStorageName() const;
    /// Whether a value is 8 bytes of integer or double.
    bool IsNumber() const { return storage_ != STORAGE_STRING && storage_ != STORAGE_UNKNOWN; }

private:
    std::string name_;
    Storage storage_;
};

}  // namespace WQZQ_940
