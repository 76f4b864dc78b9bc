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
    /// How deep macros may nest; a cycle of macros shows as nesting without end.
    static constexpr int kMaxDepth = 200;
    /// How long a text may grow once its macros are replaced.
    static constexpr std::size_t kMaxExpandedSize = 16 << 20;
    /// How much the macros may add to all the texts of one table together, counted as they are added:
    /// each macro's expansion is kept, and a text that is being expanded holds what it has so far.
    static constexpr std::size_t kMaxExpandedTotal = 4 * kMaxExpandedSize;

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
