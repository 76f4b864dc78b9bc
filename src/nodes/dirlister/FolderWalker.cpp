#include "nodes/dirlister/FolderWalker.h"

#include "common/encoding/Unicode.h"
#include "common/files/Paths.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"

namespace OVEX::nodes {
namespace {

using platform::FileKind;

bool accepts(const FolderWalker& walker, std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos || name.ends_with('.')) return walker.acceptNoExtension;
    return walker.extensions.contains(toLowerCopy(name.substr(dot + 1)));
}

/// What a walk gathers besides the walker's settings.
struct Walk {
    std::set<platform::FileId> visited;
    std::vector<std::string> files;
    std::vector<std::string>* skipped;

    void skip(const std::string& path, const char* reason) const {
        if (skipped) skipped->push_back(path + ": " + reason);
    }
};

// A message is UTF-8, and so cannot quote such a name as it stands.
std::string printable(std::string_view name) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const unsigned char c : name) {
        if (c < 0x80) {
            text += static_cast<char>(c);
        } else {
            text.append({'\\', 'x', kDigits[c >> 4], kDigits[c & 0xF]});
        }
    }
    return text;
}

void collect(const FolderWalker& walker, const std::string& folder, Walk& walk) {
    const std::vector<platform::FolderEntry> entries = platform::listFolder(folder);
    if (entries.empty() && !platform::canListFolder(folder))
        return walk.skip(folder, "the folder cannot be opened");
    for (const platform::FolderEntry& entry : entries) {
        const bool isFile = entry.info.kind == FileKind::File;
        if (isFile ? !accepts(walker, entry.name) : !walker.recurse) continue;
        std::string path = folder + '/' + entry.name;
        if (!isValidUtf8(entry.name)) {
            walk.skip(folder + '/' + printable(entry.name), "the name is not valid UTF-8");
        } else if (path.size() > platform::kMaxPathLength) {
            // Nothing that reads the list could open it, nor anything below it.
            walk.skip(path, "the path is too long");
        } else if (isFile) {
            walk.files.push_back(std::move(path));
        } else if (walk.visited.insert(entry.info.id).second) {
            collect(walker, path, walk);
        }
    }
}

}  // namespace

std::vector<std::string> FolderWalker::walk(std::vector<std::string>* skipped) const {
    const std::string folder = toPortablePath(root);
    const platform::FileInfo info = platform::fileInfo(folder);
    if (!isValidUtf8(folder) || info.kind == FileKind::Missing)
        throw FileSystemError{FileSystemError::kNotFound};
    if (info.kind != FileKind::Folder) throw FileSystemError{FileSystemError::kNotAFolder};
    if (!platform::canListFolder(folder)) throw FileSystemError{FileSystemError::kNotFound};

    Walk walk{{info.id}, {}, skipped};
    collect(*this, folder, walk);
    return std::move(walk.files);
}

}  // namespace OVEX::nodes
