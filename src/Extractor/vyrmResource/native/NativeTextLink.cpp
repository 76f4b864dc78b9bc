/*
 * Turns the sections of a text-link ini file into variable, macro and set records. Variables are
 * spread over several sections, so their inputs are found through an index by name and their tags
 * are resolved to type ids through NativeTypes. Macros take one section each. Sets depend on file
 * order, because a pattern belongs to the set section that precedes it.
 */
#include "Extractor/vyrmResource/native/NativeTextLink.h"

#include <algorithm>
#include <map>
#include <optional>

#include "Extractor/vyrmResource/native/NativeTypes.h"
#include "common/files/ConfigFile.h"

namespace OVEX {
namespace {

/// Sections in the order of their names, in which those that share a prefix stand together.
using SectionsByName = std::multimap<std::string_view, const ConfigSection*>;

/// In file order, which is the order of their addresses.
std::vector<const ConfigSection*> sectionsNamed(const SectionsByName& sections, const std::string& prefix) {
    // Names with a common prefix are neighbours in the map, so the walk can stop at the first that
    // differs. For "variable(1)/input" it does not take in "variable(10)/input(1)".
    std::vector<const ConfigSection*> found;
    for (auto at = sections.lower_bound(prefix); at != sections.end() && at->first.starts_with(prefix);
         ++at) {
        found.push_back(at->second);
    }
    // By name, "input(10)" would come before "input(2)"; sorting restores the order in which the
    // file lists them.
    std::ranges::sort(found);
    return found;
}

VyrmResourceTlaVariableImp readVariable(const char* name, const std::vector<const ConfigSection*>& inputs,
                                        const NativeTypes& types) {
    std::vector<std::string> words;
    std::vector<int> typeIds;
    for (const ConfigSection* input : inputs) {
        const char* const kind = input->getValue("type");
        const char* const value = input->getValue("value");
        if (!kind || !value) continue;
        // The entries are C strings, so one side has to be a string_view for the text to be
        // compared and not the addresses.
        if (kind == std::string_view("list")) {
            words.emplace_back(value);
        } else if (kind == std::string_view("tag")) {
            const std::vector<int> ids = types.findTypeIdsByCode(value);
            // A code that no type has still leaves an entry, which keeps the variable distinct
            // from one without tags.
            if (ids.empty()) typeIds.push_back(kNoTypeId);
            typeIds.insert(typeIds.end(), ids.begin(), ids.end());
        }
    }
    return {name, std::move(words), std::move(typeIds)};
}

/// The entry `key` alone, or else key(1), key(2) and so on up to the first missing number.
std::vector<std::string> readOutputs(const ConfigSection& pattern, const std::string& key) {
    // With output(1), output(2) and output(4) the result has two entries. A plain "output" hides
    // all numbered ones.
    if (const char* const single = pattern.getValue(key)) return {single};
    std::vector<std::string> outputs;
    while (const char* const output =
               pattern.getValue(key + '(' + std::to_string(outputs.size() + 1) + ')')) {
        outputs.emplace_back(output);
    }
    return outputs;
}

void addPattern(const ConfigSection& section, std::vector<VyrmResourceTlaPatternImp>& patterns) {
    const char* const name = section.getValue("name");
    const char* const value = section.getValue("value");
    if (!name || !value) return;
    patterns.emplace_back(name, value, section.name(), readOutputs(section, "output"),
                          readOutputs(section, "outputdic"));
}

}  // namespace

std::vector<VyrmResourceTlaVariableImp> readTlaVariables(const ConfigFile& ini, const NativeTypes& types) {
    const std::vector<const ConfigSection*> sections = ini.sectionsNamed("variable");
    SectionsByName byName;
    // The keys are views of the sections' names, so the index is usable only while `ini` is.
    for (const ConfigSection* section : sections) byName.emplace(section->name(), section);

    std::vector<VyrmResourceTlaVariableImp> variables;
    for (const ConfigSection* section : sections) {
        if (const char* const name = section->getValue("name")) {
            variables.push_back(readVariable(name, sectionsNamed(byName, section->name() + "/input"), types));
        }
    }
    return variables;
}

std::vector<VyrmResourceTlaMacroImp> readTlaMacros(const ConfigFile& ini) {
    std::vector<VyrmResourceTlaMacroImp> macros;
    for (const ConfigSection* section : ini.sectionsNamed("macro")) {
        const char* const name = section->getValue("name");
        const char* const value = section->getValue("value");
        if (name && value) macros.emplace_back(name, value, kNoTypeId);
    }
    return macros;
}

std::vector<VyrmResourceTlaSetImp> readTlaSets(const ConfigFile& ini) {
    std::vector<VyrmResourceTlaSetImp> sets;
    std::optional<std::string> openSet;
    std::vector<VyrmResourceTlaPatternImp> patterns;
    for (const ConfigSection& section : ini.sections()) {
        if (section.hasName("set")) {
            // A set is stored when the next one begins, and the exchange leaves `patterns` empty
            // for it. One pattern, then set A with two patterns, gives "set 0" with one and A with
            // two.
            if (openSet) sets.emplace_back(*openSet, std::exchange(patterns, {}));
            openSet = section.name();
        } else if (section.hasName("pattern")) {
            if (!openSet) openSet = "set 0";
            addPattern(section, patterns);
        }
    }
    // The last set has no successor to store it. A set without patterns is stored too; a file with
    // neither sets nor patterns gives an empty result.
    if (openSet) sets.emplace_back(*openSet, std::move(patterns));
    return sets;
}

}  // namespace OVEX
