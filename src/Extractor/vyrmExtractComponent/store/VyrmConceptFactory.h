#pragma once

#include <memory_resource>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "common/BriefLock.h"
#include "common/CacheLine.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {

/// Asks for the next free concept id.
inline constexpr int kNextConceptId = -1;

/// Makes and numbers a dictionary's concepts, which keep their addresses for as long as it lives.
/// Safe to use from many threads.
class alignas(kCacheLineSize) VyrmConceptFactory {
public:
    ~VyrmConceptFactory();

    VyrmConcept* create(MATCH_TYPE kind, VyrmDico& dico, const std::string& form, int typeId,
                        int id = kNextConceptId);

    /// Keeps an id that a model uses from being handed out.
    void reserveId(int id);

private:
    int takeId(int wanted);

    BriefLock mutex_;
    /// Large blocks: a worker's heap grows by one page at a time, with a system call under our lock.
    std::pmr::monotonic_buffer_resource memory_;
    std::vector<VyrmConcept*> concepts_;  ///< in `memory_`
    int nextId_ = 1;
    std::set<int> highIds_;  ///< imported ids that leave too little room above them
};

}  // namespace OVEX
