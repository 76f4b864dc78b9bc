#pragma once

#include <cstddef>

#include "Extractor/vyrmResource/WorkerCount.h"
#include "common/FirstError.h"
#include "common/IdleThreads.h"

namespace OVEX {

/// Enough concepts to be worth handing to another thread.
inline constexpr std::size_t kTermsPerChunk = 256;

/// Calls `work` with each index below `count`, on the resource's threads, which take `chunk` indexes at a
/// time. Rethrows the first exception.
template <typename Work>
void parallelFor(const IVyrmResource& resource, std::size_t count, std::size_t chunk, Work work) {
    const int threads = count > chunk ? workerCount(resource) : 1;
    FirstError error;
#pragma omp parallel for num_threads(threads) schedule(dynamic, chunk)
    for (std::size_t i = 0; i < count; ++i) error.guard([&] { work(i); });
    releaseIdleThreads();
    error.rethrow();
}

}  // namespace OVEX
