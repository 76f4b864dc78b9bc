#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/Export.h"
#include "hosts/server/helper/HostHelper.h"

namespace WQXML_940 {

/// A component's settings. Each name has a list of values.
class OVEX_API WQSettings {
public:
    WQSettings() = default;
    /// Takes the Parameter elements of a settings document.
    explicit WQSettings(ZqCppHelperV1::XMLDocument& parameters);

    /// The last value given for `name`. False, leaving `value` alone, when there is none.
    bool GetSettingValByName(std::string_view name, std::string& value) const;
    /// All values given for `name`, in order.
    bool GetSettingValByName(std::string_view name, std::vector<std::string>& values) const;

private:
    std::map<std::string, std::vector<std::string>, std::less<>> values_;
};

}  // namespace WQXML_940
