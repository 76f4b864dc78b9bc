#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace OVEX {

/// Keys, each with its values in the order in which they were added. It keeps views of its entries.
class Setelems {
public:
    using Values = std::vector<std::string_view>;

    /// An entry is a key, followed by a blank and a value unless the value is empty.
    void addAll(std::span<const std::string_view> entries) {
        for (const std::string_view entry : entries) {
            const std::string_view key = entry.substr(0, entry.find(' '));
            values_[key].push_back(entry.substr(std::min(key.size() + 1, entry.size())));
            maxKeyLength_ = std::max(maxKeyLength_, key.size());
            noteShape(key);
        }
    }

    /// Copies the keys that are not here yet.
    void merge(const Setelems& other) {
        values_.insert(other.values_.begin(), other.values_.end());
        maxKeyLength_ = std::max(maxKeyLength_, other.maxKeyLength_);
        for (const auto& entry : other.values_) noteShape(entry.first);
    }

    /// Null when the key is not here.
    const Values* find(std::string_view key) const {
        if ((lengthsByFirstByte_[firstByte(key)] & lengthBit(key)) == 0) return nullptr;
        const auto found = values_.find(key);
        return found != values_.end() ? &found->second : nullptr;
    }

    bool contains(std::string_view key) const { return find(key) != nullptr; }
    std::size_t getMaxKeyLength() const { return maxKeyLength_; }

private:
    static unsigned char firstByte(std::string_view key) { return key.empty() ? 0 : key.front(); }
    static std::uint32_t lengthBit(std::string_view key) { return 1U << key.size() % 32; }
    void noteShape(std::string_view key) { lengthsByFirstByte_[firstByte(key)] |= lengthBit(key); }

    /// Nearly every look-up misses, and this tells so without hashing.
    std::array<std::uint32_t, 256> lengthsByFirstByte_{};
    std::unordered_map<std::string_view, Values> values_;
    std::size_t maxKeyLength_ = 0;
};

/// What the engine knows of a language without any resource.
struct BuiltInWordSets {
    /// Three empty sets for a language without lists.
    static const BuiltInWordSets& of(int language);

    Setelems emptyWords;  ///< articles, determiners, prepositions and initials
    Setelems suffixes;    ///< endings, with what may replace them
    Setelems prefixes;    ///< elided words
};

}  // namespace OVEX
