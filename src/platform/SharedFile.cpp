/*
 * Wraps one file descriptor and turns failed system calls into their errno values. After open(),
 * reads, writes and truncate() all work at the descriptor's own position, which seek() moves, so
 * their order matters. None of them takes the lock: a caller puts lock() and unlock() around the
 * steps that belong together.
 */
#include "platform/SharedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace OVEX::platform {
namespace {

int errorOf(std::int64_t result) { return result < 0 ? errno : 0; }

}  // namespace

int SharedFile::open(const std::string& path) {
    // An earlier file is let go first, so a failed open leaves the object closed.
    close();
    // c_str() would end at the null character, and a shorter path would be opened.
    if (path.find('\0') != path.npos) return EINVAL;
    // Without O_NONBLOCK, opening a pipe that nobody reads would wait for ever; a regular file ignores it.
    const int descriptor =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, DEFFILEMODE);
    if (descriptor < 0) return errno;
    struct stat status {};
    // The error is kept here because the close() below may change errno.
    const int error = ::fstat(descriptor, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : EINVAL;
    if (error != 0) {
        ::close(descriptor);
        return error;
    }
    descriptor_ = descriptor;
    return 0;
}

// The descriptor is forgotten even when closing fails, since its number may soon belong to another
// file.
int SharedFile::close() { return descriptor_ < 0 ? 0 : errorOf(::close(std::exchange(descriptor_, -1))); }

// Unlike a record lock, this one belongs to the open file, so it keeps threads apart too.
int SharedFile::lock() { return errorOf(TEMP_FAILURE_RETRY(::flock(descriptor_, LOCK_EX))); }

int SharedFile::unlock() { return errorOf(::flock(descriptor_, LOCK_UN)); }

int SharedFile::read(void* buffer, std::size_t size, std::size_t& count) {
    for (count = 0; count < size;) {
        const ssize_t got =
            TEMP_FAILURE_RETRY(::read(descriptor_, static_cast<char*>(buffer) + count, size - count));
        // At the end of the file got is 0, which gives success with a short count.
        if (got <= 0) return errorOf(got);
        count += got;
    }
    return 0;
}

int SharedFile::write(const void* buffer, std::size_t size) {
    for (std::size_t count = 0; count < size;) {
        const ssize_t put =
            TEMP_FAILURE_RETRY(::write(descriptor_, static_cast<const char*>(buffer) + count, size - count));
        if (put < 0) return errno;
        // A write may take only a part: after 4096 of 10000 bytes, the next starts at 4096.
        count += put;
    }
    return 0;
}

int SharedFile::seek(std::int64_t offset, Origin origin, std::int64_t* position) {
    const int whence = origin == Origin::Begin ? SEEK_SET : origin == Origin::End ? SEEK_END : SEEK_CUR;
    const off_t reached = ::lseek(descriptor_, offset, whence);
    if (position) *position = reached;
    return errorOf(reached);
}

int SharedFile::truncate() {
    std::int64_t position = 0;
    // Seeking by 0 moves nothing and only reports the position.
    if (const int error = seek(0, Origin::Current, &position)) return error;
    return errorOf(TEMP_FAILURE_RETRY(::ftruncate(descriptor_, position)));
}

}  // namespace OVEX::platform
