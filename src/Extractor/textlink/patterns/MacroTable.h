#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Extractor/textlink/patterns/PtnExpansable.h"

namespace OVEX {

class Macro : public PtnExpansable {
public:
    Macro(const MacroTable& macros, std::string_view value, int typeId)
        : PtnExpansable(macros, value), typeId_(typeId) {}

    /// The type of a pattern part that is written as this macro, or -1.
    int getTypeId() const { return typeId_; }

private:
    int typeId_;
};

/// The macros, and the macro and type names that hold blanks or hyphens. Such a name would be several words
/// to the pattern language, so texts use its form, which has underscores instead: `Job_Title`.
class MacroTable {
public:
    MacroTable() = default;
    MacroTable(const MacroTable&) = delete;
    MacroTable& operator=(const MacroTable&) = delete;

    void addTypeName(const std::string& name);
    /// Of several macros with one name, the first is kept.
    void addMacro(const std::string& name, std::string_view value, int typeId);

    /// Both ignore a leading "$", and give null or -1 when there is no such macro.
    const Macro* findMacro(std::string_view name) const;
    int getMacroTypeId(std::string_view name) const;

    /// Both give back what they are given when it belongs to no type name of several words.
    const std::string& formOfTypeName(const std::string& name) const;
    const std::string& typeNameOfForm(const std::string& form) const;

    /// Counts what macros add to the expansions of texts that use this table; returns the total so far.
    std::size_t countExpanded(std::size_t bytes) const { return expandedBytes_ += bytes; }

    /// The text with every name known so far in its form.
    std::string joinNames(std::string_view text) const;
    /// The same for references to macros alone, which may have been added after the text.
    std::string joinReferences(std::string text) const;

private:
    /// A name is replaced before the shorter ones that it may contain.
    struct LongestFirst {
        bool operator()(const std::string& a, const std::string& b) const {
            return a.size() != b.size() ? a.size() > b.size() : a < b;
        }
    };
    using NameMap = std::map<std::string, std::string, LongestFirst>;

    std::map<std::string, Macro, std::less<>> macros_;  // by the form of the name
    NameMap macroForms_;
    NameMap typeForms_;
    NameMap typeNames_;
    mutable std::size_t expandedBytes_ = 0;
};

}  // namespace OVEX
