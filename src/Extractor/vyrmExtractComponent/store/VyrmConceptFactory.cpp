#include "Extractor/vyrmExtractComponent/store/VyrmConceptFactory.h"

#include <limits>
#include <memory>

namespace OVEX {

VyrmConceptFactory::~VyrmConceptFactory() {
    // The concepts lie side by side, but what they own lies scattered over the heap, and freeing a
    // block reads its header, just before it: the blocks are fetched some concepts ahead.
    const auto fetch = [](const void* block) {
        if (block != nullptr) __builtin_prefetch(static_cast<const char*>(block) - sizeof(std::size_t));
    };
    constexpr std::size_t kAhead = 8;
    for (std::size_t i = 0; i < used_; ++i) {
        if (i + kAhead < used_) {
            const VyrmConcept& coming = made(i + kAhead);
            fetch(coming.words_.data());
            __builtin_prefetch(coming.words_.data());  // the words' texts, which are read too
            fetch(coming.attached_.data());
            fetch(coming.surface_.data());
        }
        std::destroy_at(&made(i));
    }
}

VyrmConcept* VyrmConceptFactory::create(MATCH_TYPE kind, VyrmDico& dico, const std::string& form, int typeId,
                                        int id) {
    std::unique_lock lock(mutex_);
    id = takeId(id);
    if (used_ == blocks_.size() * kBlockConcepts) {
        blocks_.push_back(std::make_unique_for_overwrite<Slot[]>(kBlockConcepts));
    }
    void* place = &blocks_[used_ / kBlockConcepts][used_ % kBlockConcepts];
    ++used_;
    lock.unlock();

    // The first touch of a page is slow, and other threads must not wait for it.
    VyrmConcept& term = *std::construct_at(static_cast<VyrmConcept*>(place));
    term.init(dico, static_cast<unsigned>(id), form, typeId);
    term.setMatchType(kind);
    return &term;
}

void VyrmConceptFactory::reserveId(int id) {
    if (id == kNextConceptId) return;
    const std::lock_guard lock(mutex_);
    takeId(id);
}

int VyrmConceptFactory::takeId(int wanted) {
    if (wanted != kNextConceptId) {
        // Going past the highest id also avoids those of the model's terms that were not imported.
        constexpr int kHighestIdToPass = std::numeric_limits<int>::max() / 2;
        if (wanted > kHighestIdToPass) {
            highIds_.insert(wanted);
        } else if (wanted >= nextId_) {
            nextId_ = wanted + 1;
        }
        return wanted;
    }
    while (highIds_.contains(nextId_)) ++nextId_;
    return nextId_++;
}

}  // namespace OVEX
