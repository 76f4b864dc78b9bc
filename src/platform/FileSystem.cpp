#include "platform/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace OVEX::platform {
namespace {

namespace fs = std::filesystem;

// The system would stop at the zero byte and so act on another path.
bool isUsable(const std::string& path) { return path.find('\0') == std::string::npos; }

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::File;
    return S_ISDIR(mode) ? FileKind::Folder : FileKind::Other;
}

}  // namespace

FileInfo fileInfo(const std::string& path) {
    struct stat status {};
    if (!isUsable(path) || ::stat(path.c_str(), &status) != 0) return {};
    return {kindOf(status.st_mode),
            static_cast<std::uint64_t>(status.st_size),
            status.st_mtime,
            {status.st_dev, status.st_ino}};
}

std::vector<FolderEntry> listFolder(const std::string& path) {
    std::vector<FolderEntry> entries;
    if (!isUsable(path)) return entries;
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        const FileInfo info = fileInfo(it->path());
        if (info.kind == FileKind::File || info.kind == FileKind::Folder) {
            entries.push_back({it->path().filename(), info});
        }
    }
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    std::string content;
    if (!readFileInto(content, path, maxBytes)) return std::nullopt;
    return content;
}

bool readFileInto(std::string& content, const std::string& path, std::size_t maxBytes) {
    content.clear();
    const FileInfo info = fileInfo(path);
    if (info.kind == FileKind::Missing || info.kind == FileKind::Folder) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;

    // The size is only a hint: a file may grow, and those under /proc claim to be empty.
    constexpr std::size_t kLeastBlock = 4096;
    std::size_t block = std::max<std::size_t>(info.size + 1, kLeastBlock);
    while (file && content.size() < maxBytes) {
        const std::size_t had = content.size();
        content.resize(had + std::min(block, maxBytes - had));
        file.read(content.data() + had, static_cast<std::streamsize>(content.size() - had));
        content.resize(had + file.gcount());
        block = std::max(content.size(), kLeastBlock);
    }
    if (file.bad()) content.clear();
    return !file.bad();
}

bool writeFile(const std::string& path, std::string_view content) {
    if (!isUsable(path)) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    file.close();
    return file.good();
}

bool writePrivateFile(const std::string& path, std::string_view content) {
    if (!isUsable(path)) return false;
    ::unlink(path.c_str());
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written <= 0) break;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::close(file) == 0 && content.empty();
}

bool createFolders(const std::string& path) {
    std::error_code ignored;
    if (isUsable(path)) fs::create_directories(path, ignored);
    return isFolder(path);
}

int createNewFolder(const std::string& path) {
    if (!isUsable(path)) return EINVAL;
    return ::mkdir(path.c_str(), ACCESSPERMS) == 0 ? 0 : errno;
}

bool removeFile(const std::string& path) { return isUsable(path) && ::unlink(path.c_str()) == 0; }

bool removeTree(const std::string& path, int* errorNumber) {
    std::error_code error = std::make_error_code(std::errc::invalid_argument);
    if (isUsable(path)) fs::remove_all(path, error);
    if (errorNumber) *errorNumber = error.value();
    return !error;
}

bool renameFile(const std::string& from, const std::string& to) {
    return isUsable(from) && isUsable(to) && std::rename(from.c_str(), to.c_str()) == 0;
}

std::string currentFolder() {
    std::error_code ignored;
    return fs::current_path(ignored);
}

std::string temporaryFolder() {
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    return error ? "/tmp" : folder;
}

}  // namespace OVEX::platform
