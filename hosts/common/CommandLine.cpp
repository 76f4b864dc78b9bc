#include "hosts/common/CommandLine.h"

#include <algorithm>

namespace OVEX::hosts {
namespace {

Setting toSetting(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw UsageError("expected NAME=VALUE, found " + argument);
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

}  // namespace

CommandLine::CommandLine(std::span<const char* const> arguments,
                         std::initializer_list<std::string_view> optionNames) {
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        if (!argument.starts_with("--")) {
            settings_.push_back(toSetting(argument));
        } else if (std::find(optionNames.begin(), optionNames.end(), argument) == optionNames.end()) {
            throw UsageError("unknown option " + argument);
        } else if (next == arguments.end()) {
            throw UsageError(argument + " needs a value");
        } else if (!options_.emplace(argument, *next++).second) {
            throw UsageError(argument + " is given twice");
        }
    }
}

const std::string& CommandLine::option(std::string_view optionName) const {
    const auto found = options_.find(optionName);
    if (found == options_.end()) throw UsageError(std::string(optionName) + " is missing");
    return found->second;
}

}  // namespace OVEX::hosts
