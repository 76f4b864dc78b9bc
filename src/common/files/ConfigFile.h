#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace OVEX {

/// One "[name]" of an ini file, with its entries in the byte order of their keys.
class ConfigSection {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    explicit ConfigSection(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const Entries& entries() const { return entries_; }

    /// True when the name begins with `prefix`.
    bool hasName(std::string_view prefix) const { return name_.starts_with(prefix); }

    /// Null when the key is absent.
    const char* getValue(std::string_view key) const;

    /// A key keeps its first value.
    void setValue(std::string_view key, std::string_view value) { entries_.emplace(key, value); }

private:
    std::string name_;
    Entries entries_;
};

/// An ini file. Lines that begin with "#" or ";" are comments; entries before the first header belong
/// to the section "general"; several sections may bear one name.
class ConfigFile {
public:
    /// In raw mode lines are not trimmed, and each is both key and value. Gives 0, or -1 after a line on
    /// standard error; the sections before the error stay.
    int load(const std::string& path, bool raw = false);
    /// As load(), from the file's text when it has been read already; `path` names it in the message.
    int parse(const std::string& path, std::string_view content, bool raw = false);

    /// Looks into the first section of exactly that name. Null when section or key is absent.
    const char* getString(std::string_view section, std::string_view key) const;
    /// -1 when absent.
    int getInt(std::string_view section, std::string_view key) const;

    /// In file order.
    const std::vector<ConfigSection>& sections() const { return sections_; }

    /// Those whose name begins with `prefix`, in file order; valid until the next `load`.
    std::vector<const ConfigSection*> sectionsNamed(std::string_view prefix) const;

private:
    void addSection(ConfigSection section);

    std::vector<ConfigSection> sections_;
    std::map<std::string, std::size_t, std::less<>> firstOfName_;
};

}  // namespace OVEX
