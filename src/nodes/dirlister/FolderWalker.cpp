#include "nodes/dirlister/FolderWalker.h"

#include "common/Paths.h"
#include "common/Strings.h"
#include "common/Unicode.h"
#include "platform/FileSystem.h"

namespace OVEX::nodes {
namespace {

using platform::FileKind;

bool accepts(const FolderWalker& walker, std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos || name.ends_with('.')) return walker.acceptNoExtension;
    return walker.extensions.contains(toLowerCopy(name.substr(dot + 1)));
}

void collect(const FolderWalker& walker, const std::string& folder, std::set<platform::FileId>& visited,
             std::vector<std::string>& files) {
    for (const platform::FolderEntry& entry : platform::listFolder(folder)) {
        if (!isValidUtf8(entry.name)) continue;
        std::string path = folder + '/' + entry.name;
        if (entry.info.kind == FileKind::File) {
            if (accepts(walker, entry.name)) files.push_back(std::move(path));
        } else if (walker.recurse && visited.insert(entry.info.id).second) {
            collect(walker, path, visited, files);
        }
    }
}

}  // namespace

std::vector<std::string> FolderWalker::walk() const {
    const std::string folder = toPortablePath(root);
    const platform::FileInfo info = platform::fileInfo(folder);
    if (!isValidUtf8(folder) || info.kind == FileKind::Missing)
        throw FileSystemError{FileSystemError::kNotFound};
    if (info.kind != FileKind::Folder) throw FileSystemError{FileSystemError::kNotAFolder};
    if (!platform::canListFolder(folder)) throw FileSystemError{FileSystemError::kNotFound};

    std::set<platform::FileId> visited{info.id};
    std::vector<std::string> files;
    collect(*this, folder, visited, files);
    return files;
}

}  // namespace OVEX::nodes
