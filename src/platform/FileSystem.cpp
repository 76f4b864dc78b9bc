#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace OVEX::platform {
namespace {

namespace fs = std::filesystem;

// The system would stop at the zero byte and so act on another path.
bool isUsable(const std::string& path) { return path.find('\0') == std::string::npos; }

FileKind kindOf(mode_t mode) {
    if (S_ISREG(mode)) return FileKind::File;
    return S_ISDIR(mode) ? FileKind::Folder : FileKind::Other;
}

/// Closes the descriptor that it is given.
struct Descriptor {
    int number;

    explicit Descriptor(int opened) : number(opened) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0) ::close(number);
    }
};

/// Opens a folder whose path is longer than the system takes in one call, one name at a time.
DIR* openFolderByNames(const std::string& path) {
    int folder = ::open(path.starts_with('/') ? "/" : ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (std::size_t start = 0; folder >= 0 && start < path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string name = path.substr(start, end - start);
        start = end + 1;
        if (name.empty()) continue;
        const int inner = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(folder);
        folder = inner;
    }
    if (folder < 0) return nullptr;
    DIR* handle = ::fdopendir(folder);
    if (!handle) ::close(folder);
    return handle;
}

/// Closes the folder that it is given.
struct OpenFolder {
    DIR* handle;

    explicit OpenFolder(const std::string& path) : handle(::opendir(path.c_str())) {
        if (!handle && errno == ENAMETOOLONG) handle = openFolderByNames(path);
    }
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;
    ~OpenFolder() {
        if (handle) ::closedir(handle);
    }
};

bool isSelfOrParent(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// A link, or an entry of a file system that doesn't tell the kind, may still lead to a file or folder.
bool mayBeFileOrFolder(unsigned char type) {
    return type == DT_REG || type == DT_DIR || type == DT_LNK || type == DT_UNKNOWN;
}

FileInfo infoOf(const struct stat& status) {
    return {kindOf(status.st_mode),
            static_cast<std::uint64_t>(status.st_size),
            status.st_mtime,
            {status.st_dev, status.st_ino}};
}

/// Calls `take` with every entry of the folder but "." and "..", in the order in which the system
/// gives them, and the folder's descriptor. It stops at a read error, as at the end.
template <typename Take>
void forEachEntry(const std::string& path, Take take) {
    if (!isUsable(path)) return;
    const OpenFolder folder(path);
    if (!folder.handle) return;
    const int descriptor = ::dirfd(folder.handle);
    while (const dirent* entry = ::readdir(folder.handle)) {
        if (!isSelfOrParent(entry->d_name)) take(*entry, descriptor);
    }
}

// Moving views of the names, rather than the entries, is what makes the sort cheap.
std::vector<FolderEntry> sortedByName(std::vector<FolderEntry> entries) {
    std::vector<std::pair<std::string_view, std::size_t>> order;
    order.reserve(entries.size());
    for (std::size_t index = 0; index < entries.size(); ++index)
        order.emplace_back(entries[index].name, index);
    std::ranges::sort(order);
    std::vector<FolderEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& [name, index] : order) sorted.push_back(std::move(entries[index]));
    return sorted;
}

/// A thread of its own pays off for this many entries: it costs about as much to start as a few
/// dozen statuses take to read.
constexpr std::size_t kEntriesPerThread = 512;

/// Reads the status of every entry beside the open folder, on up to `threads` threads for a large one;
/// an entry whose status can't be read stays Missing. When no more threads can be started, the caller
/// reads what is left.
void readStatuses(int folder, std::vector<FolderEntry>& entries, int threads) {
    const auto readRange = [&](std::size_t begin, std::size_t end) {
        for (std::size_t index = begin; index < end; ++index) {
            struct stat status {};
            if (::fstatat(folder, entries[index].name.c_str(), &status, 0) == 0)
                entries[index].info = infoOf(status);
        }
    };
    const std::size_t shares = std::clamp<std::size_t>(entries.size() / kEntriesPerThread, 1,
                                                       static_cast<std::size_t>(std::max(threads, 1)));
    const std::size_t share = (entries.size() + shares - 1) / shares;
    std::vector<std::jthread> helpers;
    helpers.reserve(shares - 1);
    std::size_t next = share;
    try {
        for (; next < entries.size(); next += share)
            helpers.emplace_back(readRange, next, std::min(next + share, entries.size()));
    } catch (const std::system_error&) {
    }
    readRange(0, std::min(share, entries.size()));
    readRange(next, entries.size());
}

/// Appends up to `wanted` bytes. The room grows by blocks as the bytes come, so a file that claims
/// more than it holds costs only what it holds, and room left from an earlier file is reused.
/// False on a read error.
bool readUpTo(int file, std::string& content, std::size_t wanted, std::size_t claimedSize) {
    constexpr std::size_t kLeastBlock = 4096;
    constexpr std::size_t kLargestBlock = std::size_t{1} << 20;
    // One byte more than the size, to see the end without growing.
    content.reserve(std::min(claimedSize + 1, wanted));
    while (content.size() < wanted) {
        const std::size_t had = content.size();
        const std::size_t room = content.capacity() - had;
        // What the status still promises, and a byte to see the end by; past the promise, a block.
        // The room asked for is cleared before the read, so a short file asks for no more.
        const std::size_t expected = claimedSize > had ? claimedSize - had + 1 : kLeastBlock;
        const std::size_t block = room == 0 ? std::max(had, kLeastBlock) : std::min(room, expected);
        const std::size_t asked = std::min({block, wanted - had, kLargestBlock});
        content.resize(had + asked);
        const ssize_t count = ::read(file, content.data() + had, asked);
        content.resize(had + static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (count == 0) return true;
        // Less than was asked, and just what the status claimed: the end is reached, and asking
        // again would only hear so.
        if (count > 0 && static_cast<std::size_t>(count) < asked && content.size() == claimedSize)
            return true;
        if (count < 0 && errno != EINTR) return false;
    }
    return true;
}

}  // namespace

FileInfo fileInfo(const std::string& path) {
    struct stat status {};
    if (!isUsable(path) || ::stat(path.c_str(), &status) != 0) return {};
    return infoOf(status);
}

// Each entry's status is read beside the open folder, so the system doesn't walk the whole path again.
std::vector<FolderEntry> listFolder(const std::string& path, int threads) {
    if (!isUsable(path)) return {};
    const OpenFolder folder(path);
    if (!folder.handle) return {};
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(folder.handle)) {
        if (!isSelfOrParent(entry->d_name) && mayBeFileOrFolder(entry->d_type))
            entries.push_back({entry->d_name, {}});
    }
    readStatuses(::dirfd(folder.handle), entries, threads);
    std::erase_if(entries, [](const FolderEntry& entry) {
        return entry.info.kind != FileKind::File && entry.info.kind != FileKind::Folder;
    });
    return sortedByName(std::move(entries));
}

bool canListFolder(const std::string& path) {
    if (isFolder(path + "/.")) return true;
    // Too long for the system to take whole, as listFolder() can still open it.
    return path.size() + 2 > kMaxPathLength && isUsable(path) && OpenFolder(path).handle != nullptr;
}

std::vector<std::string> listFolderNames(const std::string& path) {
    std::vector<std::string> names;
    forEachEntry(path, [&](const dirent& entry, int) { names.emplace_back(entry.d_name); });
    std::ranges::sort(names);
    return names;
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    std::string content;
    if (readFileInto(content, path, maxBytes) != ReadResult::Read) return std::nullopt;
    return content;
}

ReadResult readFileInto(std::string& content, const std::string& path, std::size_t maxBytes) {
    content.clear();
    if (!isUsable(path)) return ReadResult::Unreadable;
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait for ever.
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    if (file.number < 0 || ::fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) {
        return ReadResult::Unreadable;
    }
    // One byte past the bound tells a file that holds more.
    const std::size_t wanted = std::min(maxBytes, kMaxFileBytes + 1);
    if (wanted > kMaxFileBytes && static_cast<std::uint64_t>(status.st_size) > kMaxFileBytes) {
        return ReadResult::TooLarge;
    }
    try {
        if (!readUpTo(file.number, content, wanted, static_cast<std::size_t>(status.st_size))) {
            content.clear();
            return ReadResult::Unreadable;
        }
    } catch (const std::bad_alloc&) {
        std::string().swap(content);
        return ReadResult::TooLarge;
    }
    if (content.size() <= kMaxFileBytes) return ReadResult::Read;
    // It grew while it was read.
    std::string().swap(content);
    return ReadResult::TooLarge;
}

std::string readFailureReason(const std::string& path) {
    if (!isUsable(path)) return "the path holds a zero byte";
    const Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    struct stat status {};
    if (file.number < 0 || ::fstat(file.number, &status) != 0) return std::generic_category().message(errno);
    if (S_ISDIR(status.st_mode)) return "it is a folder";
    if (!S_ISREG(status.st_mode)) return "it is not a regular file";
    if (static_cast<std::uint64_t>(status.st_size) > kMaxFileBytes) return "it is too large to be read";
    char byte = 0;
    if (::read(file.number, &byte, 1) < 0) return std::generic_category().message(errno);
    return "it changed while it was read";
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
