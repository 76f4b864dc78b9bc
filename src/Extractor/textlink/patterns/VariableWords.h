#pragma once

#include <map>
#include <string>
#include <unordered_map>

#include "Extractor/textlink/patterns/TlaDefinitions.h"

namespace OVEX {

/// Finds the words of all variables in a sentence, with one pattern that lists them all.
class VariableWords {
public:
    /// A word that several variables list belongs to the first. The matcher is left to be compiled.
    explicit VariableWords(const std::map<std::string, Variable>& variables);

    bool isEmpty() const { return variableByWords_.empty(); }
    TlaSetMatcher& getMatcher() { return matcher_; }
    const TlaSetMatcher& getMatcher() const { return matcher_; }

    /// The name of the variable that lists `text`, whatever its case and separators; empty when none does.
    std::string_view findVariableOfWords(std::string_view text) const;

private:
    std::unordered_map<std::string, std::string> variableByWords_;
    MacroTable noMacros_;
    TlaSetMatcher matcher_;
};

}  // namespace OVEX
