/*
 * Reads ini-style text into sections of keys and values and answers lookups in them. parse() fills
 * one section at a time and stores it when the next header or the end of the text comes. Lookups
 * by name see the first section of that name, while sectionsNamed() goes through all of them.
 */
#include "common/files/ConfigFile.h"

#include <iostream>

#include "common/files/TextFiles.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

/// Editors on Windows start UTF-8 files with it.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

int syntaxError(const std::string& path, int lineNumber) {
    std::cerr << path << ": syntax error line " << lineNumber << '\n';
    return -1;
}

std::string_view sectionName(std::string_view header) {
    const std::string_view name = trimLeft(header, "[]");
    // Text after the closing bracket is dropped: "[paths] x" gives "paths".
    return name.substr(0, name.find_first_of("[]"));
}

void addEntry(ConfigSection& section, std::string_view line) {
    // Only the first "=" splits, so "a=b=c" gives "a" the value "b=c". A line without one becomes
    // a key with an empty value.
    const std::size_t equals = line.find('=');
    const std::string_view value = equals != line.npos ? line.substr(equals + 1) : "";
    section.setValue(trimWhitespace(line.substr(0, equals)), trimWhitespace(value));
}

}  // namespace

const char* ConfigSection::getValue(std::string_view key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second.c_str() : nullptr;
}

int ConfigFile::load(const std::string& path, bool raw) {
    const auto text = platform::readFile(path);
    return text ? parse(path, *text, raw) : syntaxError(path, 0);
}

int ConfigFile::parse(const std::string& path, std::string_view content, bool raw) {
    if (content.starts_with(kUtf8ByteOrderMark)) content.remove_prefix(kUtf8ByteOrderMark.size());

    // Takes the entries that come before any header.
    ConfigSection current("general");
    int lineNumber = 0;
    for (std::string_view line : splitLines(content)) {
        ++lineNumber;
        // Raw lines keep their blanks, so an indented "#" does not start a comment there.
        if (!raw) line = trimWhitespace(line);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;

        if (line.front() == '[') {
            addSection(std::move(current));
            current = ConfigSection(std::string(sectionName(line)));
            // On an error the sections stored so far remain.
            if (current.name().empty()) return syntaxError(path, lineNumber);
        } else if (raw) {
            // A raw section works as a set of whole lines.
            current.setValue(line, line);
        } else {
            addEntry(current, line);
        }
    }
    addSection(std::move(current));
    return 0;
}

const char* ConfigFile::getString(std::string_view section, std::string_view key) const {
    const auto found = firstOfName_.find(section);
    return found != firstOfName_.end() ? sections_[found->second].getValue(key) : nullptr;
}

int ConfigFile::getInt(std::string_view section, std::string_view key) const {
    const char* value = getString(section, key);
    // A missing key cannot be told from a stored -1.
    return value ? stringToInt(value) : -1;
}

std::vector<const ConfigSection*> ConfigFile::sectionsNamed(std::string_view prefix) const {
    std::vector<const ConfigSection*> found;
    for (const ConfigSection& section : sections_) {
        // The pointers refer to this object's own sections and must not outlive it.
        if (section.hasName(prefix)) found.push_back(&section);
    }
    return found;
}

void ConfigFile::addSection(ConfigSection section) {
    // Must come before the push, while size() is still the new section's index and its name has
    // not been moved away. For a repeated name emplace() keeps the first index.
    firstOfName_.emplace(section.name(), sections_.size());
    sections_.push_back(std::move(section));
}

}  // namespace OVEX
