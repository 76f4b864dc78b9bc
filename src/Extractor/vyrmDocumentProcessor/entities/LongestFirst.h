#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace OVEX {

/// Words with a meaning, in the order in which a text is searched for them: the longest first, and among
/// words of one length the latest addition first.
template <class Meaning>
class LongestFirst {
public:
    struct Entry {
        std::string word;
        Meaning meaning;
    };

    void add(std::string word, Meaning meaning) {
        const auto place = std::ranges::partition_point(
            entries_, [&](const Entry& entry) { return entry.word.size() > word.size(); });
        entries_.insert(place, {std::move(word), std::move(meaning)});
    }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace OVEX
