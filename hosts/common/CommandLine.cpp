/*
 * Sorts a host's arguments into options and settings in one pass, and throws a UsageError at the
 * first that fits neither. A setting is split and checked for UTF-8 before it is stored, while an
 * option's value is stored as it stands. Later lookups only read what the constructor stored.
 */
#include "hosts/common/CommandLine.h"

#include <algorithm>
#include <cstdio>

#include "common/encoding/Unicode.h"

namespace OVEX::hosts {
namespace {

/// Where the first byte lies that does not begin a whole UTF-8 character; npos when there is none.
std::size_t findByteThatIsNotUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how far to step: 0xC3 gives 2, 0xE2 gives 3. A stray continuation
        // byte also gives 2 and is left for isValidUtf8 to refuse, as is a character cut short by
        // the end of the text.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (!isValidUtf8(text.substr(i, length))) return i;
        i += length;
    }
    return std::string_view::npos;
}

// The plug-ins take their settings in XML, which holds UTF-8 only.
void requireUtf8(std::string_view text, const std::string& what) {
    const std::size_t bad = findByteThatIsNotUtf8(text);
    if (bad == std::string_view::npos) return;
    char byte[8];
    // Without the cast, a negative char would print as eight hex digits and not fit the buffer.
    std::snprintf(byte, sizeof byte, "0x%02X", static_cast<unsigned char>(text[bad]));
    throw UsageError(what + " holds the byte " + byte + " at position " + std::to_string(bad + 1) +
                     ", which is not UTF-8");
}

Setting toSetting(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == 0 || equals == std::string::npos)
        throw UsageError("expected NAME=VALUE, found " + argument);
    // Only the first '=' splits: "a=b=c" is the name "a" with the value "b=c", and "a=" has an
    // empty value.
    Setting setting{argument.substr(0, equals), argument.substr(equals + 1)};
    // The name comes first because the message about the value quotes it.
    requireUtf8(setting.name, "a setting's name");
    requireUtf8(setting.value, "the value of " + setting.name);
    return setting;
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
            // Only the end of the arguments counts as a missing value. In "--in --out", the second
            // is taken as the value of the first.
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
