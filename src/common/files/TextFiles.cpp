/*
 * Files are read whole and then cut into lines or entries. splitLines gives views, so readListFile
 * copies each entry that it keeps before the text it read goes away. readLinesToArray builds on
 * readListFile, trims the result and filters it again.
 */
#include "common/files/TextFiles.h"

#include <iostream>

#include "common/strings/Strings.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

bool isEntry(std::string_view line, bool skipComments) {
    return !line.empty() && !(skipComments && line.front() == '#');
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines = splitFields(text, '\n');
    // splitFields gives at least one field, so back() is valid. "a\nb\n" gives "a", "b" and an
    // empty last field, which is no line; empty text gives no lines at all.
    if (lines.back().empty()) lines.pop_back();
    for (std::string_view& line : lines) {
        if (line.ends_with('\r')) line.remove_suffix(1);
    }
    return lines;
}

int readListFile(const std::string& path, std::vector<std::string>& out, bool skipComments) {
    const auto text = platform::readFile(path);
    if (!text) return -1;
    for (const std::string_view line : splitLines(*text)) {
        const std::string_view entry = trimRight(line, "\r");
        if (isEntry(entry, skipComments)) out.emplace_back(entry);
    }
    return 0;
}

std::vector<std::string> readLinesToArray(const std::string& path, bool skipComments) {
    std::vector<std::string> lines;
    readListFile(path, lines, skipComments);
    // Without the cast, bytes from 0x80 up would be negative where char is signed, and the ends of
    // accented letters would be cut off.
    for (std::string& line : lines) {
        while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.pop_back();
    }
    // A line of blanks passed the first filter and has become empty only now.
    return listEntries(std::move(lines), skipComments);
}

std::vector<std::string> listEntries(std::vector<std::string> lines, bool skipComments) {
    std::erase_if(lines, [=](const std::string& line) { return !isEntry(line, skipComments); });
    return lines;
}

bool readTextFile(const std::string& path, std::string& out, std::int64_t maxBytes) {
    auto text = platform::readFile(path, maxBytes > 0 ? static_cast<std::size_t>(maxBytes) : SIZE_MAX);
    if (!text) {
        std::cerr << "Could not open file: " << path << '\n';
        return false;
    }
    out = out.empty() ? std::move(*text) : out + *text;
    return true;
}

}  // namespace OVEX
