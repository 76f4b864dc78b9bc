#pragma once

#include <omp.h>

namespace OVEX {

/// Lets the threads of the last parallel region go, for a stretch of work on one thread: left alone, an
/// idle team spins on its cores for a while, which other work and other processes then lack. The next
/// region starts its threads afresh. Does nothing inside a parallel region.
inline void releaseIdleThreads() { omp_pause_resource_all(omp_pause_soft); }

}  // namespace OVEX
