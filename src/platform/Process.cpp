/*
 * Reads facts about the running process from Linux's /proc, the environment and the system clock,
 * with no state kept between calls.
 */
#include "platform/Process.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "platform/FileSystem.h"

namespace OVEX::platform {
namespace {

std::uint64_t counterBytes(const std::string& status, std::string_view label) {
    const std::size_t at = status.find(label);
    if (at == std::string::npos) return 0;
    // strtoull skips the blanks and stops at the unit: "VmRSS:   2048 kB" gives 2048 * 1024 =
    // 2097152.
    return std::strtoull(status.c_str() + at + label.size(), nullptr, 10) * 1024;
}

}  // namespace

MemoryUse memoryUse() {
    const std::string status = readFile("/proc/self/status").value_or("");
    // The leading newline ties each label to the start of a line.
    return {counterBytes(status, "\nVmRSS:"), counterBytes(status, "\nVmHWM:")};
}

int processId() { return static_cast<int>(::getpid()); }

std::string programPath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::int64_t steadyMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    // 12 s and 345,678,901 ns give 12,345.
    return now.tv_sec * 1000 + now.tv_nsec / 1'000'000;
}

}  // namespace OVEX::platform
