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
    /// lead to is walked once. A file or folder that would be listed or walked but cannot be, for a name
    /// that is not UTF-8 or a folder that cannot be opened (its path too long, or closed to this
    /// process), is passed over, and `skipped` receives its path and why. Throws FileSystemError for a
    /// root that can't be walked.
    std::vector<std::string> walk(std::vector<std::string>* skipped = nullptr) const;
};

}  // namespace OVEX::nodes
