#pragma once

#include <set>
#include <string>
#include <vector>

namespace OVEX::nodes {

struct FileSystemError {
    enum Reason { kNotFound = 1, kNotAFolder = 5 } reason;
};

/// Finds the files of some types in a folder.
struct FolderWalker {
    std::string root;  ///< UTF-8, with either kind of separator.
    bool recurse = false;
    bool acceptNoExtension = false;
    std::set<std::string> extensions;  ///< Lower case, without the dot.

    /// The paths in the order of the names, with each subfolder's files in its place. A folder that links
    /// lead to is walked once; a name that is not UTF-8 is passed over. Throws FileSystemError for a
    /// root that can't be walked.
    std::vector<std::string> walk() const;
};

}  // namespace OVEX::nodes
