#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Files and folders. Paths are UTF-8 with "/" between their components. Nothing here throws on an
/// error of the file system.
namespace OVEX::platform {

enum class FileKind { Missing, File, Folder, Other };

/// The same for every path that leads to one file; folder walks use it to survive link loops.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t node = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads the compiler's own comparison with 0.
    auto operator<=>(const FileId&) const = default;
};

struct FileInfo {
    FileKind kind = FileKind::Missing;
    std::uint64_t size = 0;
    std::int64_t modified = 0;  ///< Seconds since 1970.
    FileId id;
};

struct FolderEntry {
    std::string name;
    FileInfo info;
};

/// Follows links.
FileInfo fileInfo(const std::string& path);

inline bool pathExists(const std::string& path) { return fileInfo(path).kind != FileKind::Missing; }
inline bool isFile(const std::string& path) { return fileInfo(path).kind == FileKind::File; }
inline bool isFolder(const std::string& path) { return fileInfo(path).kind == FileKind::Folder; }

/// The longest path, in bytes, that the system takes. A folder deeper than that can still be listed, but
/// what lies in it can't be reached by its path.
constexpr std::size_t kMaxPathLength = 4095;

/// The regular files and folders in a folder, sorted by name; nothing when it can't be read. The status
/// of the entries of a large folder is read on up to `threads` threads.
std::vector<FolderEntry> listFolder(const std::string& path, int threads = 1);
/// The names of all entries of a folder, whatever their kind, sorted; without a look at any of them.
std::vector<std::string> listFolderNames(const std::string& path);

/// Tells an empty folder from one that is missing or closed to this process, also beyond the path limit.
bool canListFolder(const std::string& path);

/// The most that a read takes in: a file that holds more is refused, unless only its first
/// `maxBytes` bytes were asked for. It lies far above the documents, lists and models that the
/// system is given, and far below what a sparse file can claim at no cost on disk.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 31;

enum class ReadResult {
    Read,
    Unreadable,  ///< Missing, closed to this process, or not a regular file: a folder, pipe or device.
    TooLarge,    ///< Holds more than kMaxFileBytes, or more than memory could take.
};

/// A regular file, or its first `maxBytes` bytes; nothing when the file can't be read or is too large.
/// A pipe, a device or a folder in its place is refused without waiting on it, and the path is
/// opened once, so what is read is what was checked.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = SIZE_MAX);
/// The same, in the room that `content` already has. A failure leaves it empty.
ReadResult readFileInto(std::string& content, const std::string& path, std::size_t maxBytes = SIZE_MAX);

/// Why a read of `path` fails, in the system's words ("Permission denied"), for the message that
/// follows a failed read: the file is looked at again, so a file that has become readable since
/// gives "it changed while it was read".
std::string readFailureReason(const std::string& path);

/// Replaces the file's content. False when any of it could not be written.
[[nodiscard]] bool writeFile(const std::string& path, std::string_view content);

/// Like writeFile(), for a folder that others can write to: whatever is at `path` is replaced, never
/// followed, by a new file that only its owner can read.
[[nodiscard]] bool writePrivateFile(const std::string& path, std::string_view content);

/// Creates a folder and its missing parents. True when the folder exists afterwards.
bool createFolders(const std::string& path);

/// Creates one folder that must not exist yet. Gives 0, or the system's error number.
int createNewFolder(const std::string& path);

bool removeFile(const std::string& path);

/// Removes a folder with all that it holds, following no link. True when it is gone afterwards.
bool removeTree(const std::string& path, int* errorNumber = nullptr);

/// Replaces `to` in one step when it exists.
bool renameFile(const std::string& from, const std::string& to);

std::string currentFolder();
std::string temporaryFolder();

}  // namespace OVEX::platform
