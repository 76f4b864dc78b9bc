#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace OVEX::hosts {

/// One NAME=VALUE argument: a setting of the plug-in that the host runs.
struct Setting {
    std::string name;
    std::string value;

    bool operator==(const Setting&) const = default;
};

/// A command line that the program cannot work with.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The arguments of a host: `--option VALUE` pairs and NAME=VALUE settings, in any order.
class CommandLine {
public:
    /// `arguments` come without the program's name; `optionNames` are written with their dashes.
    /// Throws UsageError for an option that is unknown, repeated or without value, and for any
    /// other argument that is not NAME=VALUE.
    CommandLine(std::span<const char* const> arguments, std::initializer_list<std::string_view> optionNames);

    bool has(std::string_view optionName) const { return options_.contains(optionName); }

    /// Throws UsageError when the option was not given.
    const std::string& option(std::string_view optionName) const;

    /// In the order given. A name may repeat, which makes a list.
    const std::vector<Setting>& settings() const { return settings_; }

private:
    std::map<std::string, std::string, std::less<>> options_;
    std::vector<Setting> settings_;
};

}  // namespace OVEX::hosts
