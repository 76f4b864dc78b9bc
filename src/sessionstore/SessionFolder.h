#pragma once

#include <cstdint>
#include <set>
#include <string>

// The folders of sessions: SS_yymmdd_hhmmss_nnn, directly under the session root, which ends in "/".
namespace OVEX {

/// Gives the new folder's path, whose name is none of `taken` (the names that records give). The
/// counter at the end of the name is shared by every call of the process and never goes back. Throws
/// CException 6002 after 1000 names that are taken or exist, and when the path would not fit in a record.
std::string createSessionFolder(const std::string& root, std::int64_t creationTime,
                                const std::set<std::string>& taken);

/// False when the folder is still there. `path` comes from a table that anyone may have written, so
/// anything but a session folder of this root is left alone and counts as removed.
bool removeSessionFolder(const std::string& root, const std::string& path);

}  // namespace OVEX
