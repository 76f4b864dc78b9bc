#include "hosts/server/helper/WQSettings.h"

namespace WQXML_940 {

WQSettings::WQSettings(ZqCppHelperV1::XMLDocument& parameters) {
    for (const auto* parameter : parameters.getElementsDirect("Parameter")) {
        values_[parameter->getAttribute("name")].push_back(parameter->getAttribute("value"));
    }
}

bool WQSettings::GetSettingValByName(std::string_view name, std::string& value) const {
    const auto found = values_.find(name);
    if (found != values_.end()) value = found->second.back();
    return found != values_.end();
}

bool WQSettings::GetSettingValByName(std::string_view name, std::vector<std::string>& values) const {
    const auto found = values_.find(name);
    if (found != values_.end()) values = found->second;
    return found != values_.end();
}

}  // namespace WQXML_940
