#pragma once

#include <algorithm>

#include <omp.h>

namespace OVEX {

/// The most threads that a parallel region of ours runs with, and so the size of every per-thread table:
/// the processors that the process may run on. More threads would only take turns on them, while each
/// costs a stack and tables of its own, and OpenMP ends the process when it cannot start them all; the
/// results are the same for any count.
inline int mostWorkerThreads() { return std::max(1, omp_get_num_procs()); }

/// `wanted` threads, OpenMP's count when that is below 1, and never more than mostWorkerThreads().
inline int boundedWorkerCount(int wanted) {
    return std::clamp(wanted >= 1 ? wanted : omp_get_max_threads(), 1, mostWorkerThreads());
}

}  // namespace OVEX
