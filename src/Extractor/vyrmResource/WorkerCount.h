#pragma once

#include <omp.h>

#include "vyrcore/IVyrmResource.h"

namespace OVEX {

/// The number of threads for a parallel region: the resource's, or OpenMP's default when it names none.
inline int workerCount(const IVyrmResource& resource) {
    const int count = resource.getNbThreads();
    return count >= 1 ? count : omp_get_max_threads();
}

}  // namespace OVEX
