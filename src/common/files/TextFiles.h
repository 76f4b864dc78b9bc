#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Readers of text and list files. For a file's bare bytes, see platform::readFile.
namespace OVEX {

/// The lines of a text, empty ones included, without their LF or CR LF, as views into `text`.
std::vector<std::string_view> splitLines(std::string_view text);

/// Appends the non-empty lines of a file. Gives 0, or -1 when it can't be read.
int readListFile(const std::string& path, std::vector<std::string>& out, bool skipComments);

/// The non-empty lines of a file without their trailing blanks and control bytes; none when it can't
/// be read.
std::vector<std::string> readLinesToArray(const std::string& path, bool skipComments);

/// Drops the empty entries of a list and, when asked, those that begin with "#".
std::vector<std::string> listEntries(std::vector<std::string> lines, bool skipComments);

/// Appends the file, or its first `maxBytes` bytes when that is positive. When it can't be read, says so
/// on standard error and gives false.
bool readTextFile(const std::string& path, std::string& out, std::int64_t maxBytes = 0);

}  // namespace OVEX
