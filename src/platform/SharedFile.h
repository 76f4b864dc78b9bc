#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace OVEX::platform {

/// A file that several processes read and write in place, taking turns through its lock.
/// Every operation gives 0, or the system's error number.
class SharedFile {
public:
    enum class Origin { Begin, Current, End };

    SharedFile() = default;
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;
    ~SharedFile() { close(); }

    /// Creates the file when it is missing. Anything but a regular file, such as a device or a pipe that
    /// a link leads to, is refused with EINVAL, without waiting on it.
    int open(const std::string& path);
    /// Also releases the lock. Does nothing when the file is not open.
    int close();

    /// Waits until no other SharedFile, of this process or another, holds the lock.
    int lock();
    int unlock();

    /// `count` is less than `size` only at the end of the file.
    int read(void* buffer, std::size_t size, std::size_t& count);
    int write(const void* buffer, std::size_t size);
    int seek(std::int64_t offset, Origin origin, std::int64_t* position = nullptr);
    /// Ends the file at the current position.
    int truncate();

private:
    int descriptor_ = -1;
};

}  // namespace OVEX::platform
