#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Extractor/vyrmIndexComponent/record/IndexedSegment.h"

namespace OVEX {

/// Counts objects segment by segment, through one document after another.
///
/// Segments are numbered through all documents and each object remembers the last one it was met in, so
/// starting a segment or a document clears nothing.
template <typename Object>
class OccurrenceCounter {
public:
    using Entries = std::vector<IndexedSegmentEntry<Object>>;

    void startDocument() {
        entries_.clear();
        firstSegment_ = ++segment_;
    }

    /// True for the object's first occurrence in the document.
    bool count(Object* object) {
        Sighting& last = sightingOf(object);
        const bool first = last.segment < firstSegment_;
        if (last.segment != segment_) {
            entries_.emplace_back(object);
            last = {object, segment_, entries_.size() - 1};
        }
        entries_[last.entry].countOccurrence();
        return first;
    }

    /// Gives the segment's entries to `out`, which stays as it is when there are none.
    void closeSegment(Entries& out) {
        if (entries_.empty()) return;
        out = entries_;
        entries_.clear();
        ++segment_;
    }

private:
    struct Sighting {
        const Object* object = nullptr;
        std::uint64_t segment = 0;
        std::size_t entry = 0;
    };

    static constexpr std::size_t kFirstTableSize = 64;
    /// Spreads addresses, which differ in few bits, over the high half of the product.
    static constexpr std::uint64_t kHashFactor = 0x9E3779B97F4A7C15;

    Sighting& sightingOf(const Object* object) {
        if (2 * used_ >= sightings_.size()) grow();
        Sighting& sighting = slotOf(object);
        if (!std::exchange(sighting.object, object)) ++used_;
        return sighting;
    }

    Sighting& slotOf(const Object* object) {
        for (std::size_t slot = reinterpret_cast<std::uintptr_t>(object) * kHashFactor >> 32;; ++slot) {
            Sighting& sighting = sightings_[slot & (sightings_.size() - 1)];
            if (sighting.object == object || !sighting.object) return sighting;
        }
    }

    /// Makes room, and forgets the objects of earlier documents: a small table stays in the cache.
    void grow() {
        std::vector<Sighting> kept = std::move(sightings_);
        const std::size_t oldSize = kept.size();
        std::erase_if(kept, [this](const Sighting& sighting) { return sighting.segment < firstSegment_; });
        used_ = kept.size();
        sightings_.assign(std::max(kFirstTableSize, 4 * used_ > oldSize ? 2 * oldSize : oldSize), {});
        for (const Sighting& sighting : kept) slotOf(sighting.object) = sighting;
    }

    /// Open addressing; the size is a power of two, and at most half of it is used.
    std::vector<Sighting> sightings_;
    std::size_t used_ = 0;
    Entries entries_;
    std::uint64_t segment_ = 1;
    std::uint64_t firstSegment_ = 1;
};

}  // namespace OVEX
