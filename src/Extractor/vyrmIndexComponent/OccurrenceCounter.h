#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Extractor/vyrmIndexComponent/IndexedSegment.h"

namespace OVEX {

/// Counts objects segment by segment, through one document after another.
///
/// Segments are numbered through all documents and each object remembers the last one it was met in, so
/// starting a segment or a document clears nothing, and an object that was met before costs no allocation.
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
        Sighting& last = sightings_[object];
        const bool first = last.segment < firstSegment_;
        if (last.segment != segment_) {
            entries_.emplace_back(object);
            last = {segment_, entries_.size() - 1};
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
        std::uint64_t segment = 0;
        std::size_t entry = 0;
    };

    std::unordered_map<Object*, Sighting> sightings_;
    Entries entries_;
    std::uint64_t segment_ = 1;
    std::uint64_t firstSegment_ = 1;
};

}  // namespace OVEX
