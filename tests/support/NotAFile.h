#pragma once

#include <cstdint>
#include <string>

namespace OVEX::test {

/// What may stand where a reader expects a regular file, and must be refused without waiting on it.
enum class NotAFile {
    Pipe,           ///< A named pipe that nobody writes to: opening it would wait for ever.
    EndlessDevice,  ///< A link to /dev/zero, which never ends.
};

inline constexpr NotAFile kNotFiles[] = {NotAFile::Pipe, NotAFile::EndlessDevice};

const char* describe(NotAFile kind);

/// Puts one at `path`, making its folders, and gives the path.
std::string placeNotAFile(const std::string& path, NotAFile kind);

/// A regular file that claims far more than memory holds and takes no room on disk.
inline constexpr std::uint64_t kHugeFileSize = std::uint64_t{64} << 30;
std::string placeSparseFile(const std::string& path, std::uint64_t size = kHugeFileSize);

/// Ends the test program when a reader hangs on a pipe or reads a device without end, instead of
/// letting it run until its time is out or the machine's memory is.
class Watchdog {
public:
    static constexpr unsigned kSeconds = 10;
    Watchdog();
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

}  // namespace OVEX::test
