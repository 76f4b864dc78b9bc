#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// What the running process can learn about itself.
namespace OVEX::platform {

struct MemoryUse {
    std::uint64_t residentBytes = 0;
    std::uint64_t peakResidentBytes = 0;
};

/// Zeroes when the counters can't be read.
MemoryUse memoryUse();

/// Unique among the processes that run at the same time.
int processId();

/// The file of the running program; empty when the system does not tell.
std::string programPath();

std::optional<std::string> environmentVariable(const char* name);

/// Milliseconds on a clock that never goes back. Cheap to read; precise to a few milliseconds.
std::int64_t steadyMilliseconds();

}  // namespace OVEX::platform
