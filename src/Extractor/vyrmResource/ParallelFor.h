#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>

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

/// How many indexes orderedAfterParallel() prepares ahead of the one it applies, at most.
inline constexpr std::size_t kPreparedAhead = 2048;

/// For work of which only the last step depends on the steps before: calls `prepare(i, slot)` for each
/// index below `count` on the resource's threads, and `apply(i, slot)` on the calling thread in index order,
/// each after its `prepare`. While one block of indexes is applied, the other threads prepare the next.
/// A slot is below kPreparedAhead and is prepared again only after it has been applied, so that what
/// `prepare` leaves for `apply` takes room for kPreparedAhead indexes, whatever `count` is. Stops at the
/// first exception, and rethrows it.
template <typename Prepare, typename Apply>
void orderedAfterParallel(const IVyrmResource& resource, std::size_t count, Prepare prepare, Apply apply) {
    constexpr std::size_t kBlock = kPreparedAhead / 2;
    const std::size_t blocks = (count + kBlock - 1) / kBlock;
    const int threads = count > kTermsPerChunk ? workerCount(resource) : 1;
    const auto range = [count](std::size_t block) {
        return std::pair(block * kBlock, std::min(count, (block + 1) * kBlock));
    };
    FirstError error;
    // Worksharing in a called function binds to the region that runs it.
    const auto prepareBlock = [&](std::size_t block) {
        const auto [first, last] = range(block);
#pragma omp for schedule(dynamic, 64) nowait
        for (std::size_t i = first; i < last; ++i) error.guard([&] { prepare(i, i % kPreparedAhead); });
    };
#pragma omp parallel num_threads(threads)
    {
        if (blocks > 0) prepareBlock(0);
#pragma omp barrier
        for (std::size_t block = 0; block < blocks; ++block) {
#pragma omp master
            {
                const auto [first, last] = range(block);
                for (std::size_t i = first; i < last && !error.failed(); ++i)
                    error.guard([&] { apply(i, i % kPreparedAhead); });
            }
            if (block + 1 < blocks) prepareBlock(block + 1);
#pragma omp barrier
        }
    }
    releaseIdleThreads();
    error.rethrow();
}

}  // namespace OVEX
