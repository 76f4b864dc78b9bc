#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "Extractor/textlink/patterns/MacroTable.h"
#include "Extractor/textlink/patterns/TlaSetMatcher.h"

namespace OVEX {

class IVyrmResource;

/// A name for some words and some types: in a sentence, each of them becomes the named token `$name`.
struct Variable {
    bool hasType() const { return typeId != -1; }
    /// One entry may hold several words, with "|" between them.
    void addWords(std::string_view entry);

    std::string name;
    std::vector<std::string> words{};
    int typeId = -1;  ///< the last of its types
};

/// What a resource says about text links.
struct TlaDefinitions {
    /// Adds the resource's definitions; a name that is already defined keeps its meaning. A reference that
    /// names nothing is a warning to the resource's callback. Throws ExpansionError.
    void read(const IVyrmResource& resource);

    MacroTable macros;
    std::map<std::string, Variable> variables;        ///< by the name that patterns use
    std::map<std::string, TlaSetMatcher> sets;        ///< by name, which is the order of matching
    std::unordered_map<int, std::string> tokenNames;  ///< what sentences call the words of a type
};

}  // namespace OVEX
