/*
 * Puts on disk the things a reader must cope with, making the parent folders first and throwing
 * when the system refuses, so a returned path is one that exists. A process-wide alarm bounds the
 * time a reader may spend on them.
 */
#include "support/NotAFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "common/files/Paths.h"
#include "platform/FileSystem.h"

namespace OVEX::test {

const char* describe(NotAFile kind) { return kind == NotAFile::Pipe ? "a pipe" : "a link to /dev/zero"; }

std::string placeNotAFile(const std::string& path, NotAFile kind) {
    createDirectories(getFolderName(path));
    const bool made = kind == NotAFile::Pipe ? ::mkfifo(path.c_str(), 0600) == 0
                                             : ::symlink("/dev/zero", path.c_str()) == 0;
    if (!made) throw std::runtime_error("can't make " + path);
    return path;
}

std::string placeSparseFile(const std::string& path, std::uint64_t size) {
    createDirectories(getFolderName(path));
    // The file is made empty and then stretched by truncate(), so its length is a hole that reads
    // as zeros.
    if (!platform::writeFile(path, "") || ::truncate(path.c_str(), static_cast<off_t>(size)) != 0) {
        throw std::runtime_error("can't make " + path);
    }
    return path;
}

// A process has one alarm, so a second Watchdog restarts the count and the end of either cancels
// it.
Watchdog::Watchdog() { ::alarm(kSeconds); }

Watchdog::~Watchdog() { ::alarm(0); }

}  // namespace OVEX::test
