#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "common/threads/BriefLock.h"
#include "common/threads/CacheLine.h"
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
    /// Room for one concept. A slot is handed out under the lock and built just after it, so every slot
    /// below `used_` holds a concept by the time the factory is destroyed.
    struct alignas(VyrmConcept) Slot {
        std::byte bytes[sizeof(VyrmConcept)];
    };
    /// Large blocks: a worker's heap grows by one page at a time, with a system call under our lock.
    /// A block of fixed size wastes no more than itself, and none is ever copied.
    static constexpr std::size_t kBlockConcepts = 16384;

    int takeId(int wanted);
    VyrmConcept& made(std::size_t index) const {
        return *std::launder(
            reinterpret_cast<VyrmConcept*>(&blocks_[index / kBlockConcepts][index % kBlockConcepts]));
    }

    BriefLock mutex_;
    std::vector<std::unique_ptr<Slot[]>> blocks_;
    std::size_t used_ = 0;  ///< slots handed out, in order
    int nextId_ = 1;
    std::set<int> highIds_;  ///< imported ids that leave too little room above them
};

}  // namespace OVEX
