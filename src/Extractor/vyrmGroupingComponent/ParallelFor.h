#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Extractor/vyrmResource/WorkerCount.h"
#include "common/threads/FirstError.h"
#include "common/threads/IdleThreads.h"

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
    error.rethrow();
}

/// Calls `find` with each index below `count`, on the resource's threads, and returns in index order the
/// indexes for which it found something, with what it found: for a step that acts on few concepts, and
/// must act on them in order. Rethrows the first exception.
template <typename Find>
auto findInParallel(const IVyrmResource& resource, std::size_t count, Find find) {
    using Found = typename std::invoke_result_t<Find, std::size_t>::value_type;
    std::vector<std::vector<std::pair<std::size_t, Found>>> byChunk((count + kTermsPerChunk - 1) /
                                                                    kTermsPerChunk);
    parallelFor(resource, byChunk.size(), 1, [&](std::size_t chunk) {
        for (std::size_t i = chunk * kTermsPerChunk; i < std::min(count, (chunk + 1) * kTermsPerChunk); ++i) {
            if (std::optional<Found> found = find(i)) byChunk[chunk].emplace_back(i, std::move(*found));
        }
    });
    std::vector<std::pair<std::size_t, Found>> all;
    for (auto& chunk : byChunk) std::move(chunk.begin(), chunk.end(), std::back_inserter(all));
    return all;
}

}  // namespace OVEX
