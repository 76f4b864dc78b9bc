#pragma once

#include "common/threads/ThreadBound.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

/// The number of threads for a parallel region: the resource's, or OpenMP's default when it names none,
/// within the bound of every region.
inline int workerCount(const IVyrmResource& resource) { return boundedWorkerCount(resource.getNbThreads()); }

}  // namespace OVEX
