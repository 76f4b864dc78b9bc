#pragma once

#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OVEX {

class MacroTable;

/// A macro refers back to itself, or macros are nested or multiplied beyond reason.
struct ExpansionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A text that may refer to macros as `$name`: the base of macros and patterns.
/// Expansion belongs to compilation, and so to one thread.
class PtnExpansable {
public:
    /// `macros` must outlive the text.
    PtnExpansable(const MacroTable& macros, std::string_view text);

    /// The text as it was given, with the names of several words joined by underscores.
    const std::string& getRawText() const { return rawText_; }

    /// The text with its macros replaced and its blanks tidied. Throws ExpansionError.
    const std::string& getExpandedText() const { return expand(0); }

    /// Adds the names that the expanded text still refers to, without their "$". Throws ExpansionError.
    void collectReferences(std::set<std::string>& names) const;

private:
    const std::string& expand(int depth) const;

    const MacroTable* macros_;
    std::string rawText_;
    mutable std::optional<std::string> expandedText_;
};

}  // namespace OVEX
