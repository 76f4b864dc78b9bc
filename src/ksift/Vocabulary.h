#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "ksift/KsiftCharMap.h"

namespace KSIFT {

using WordId = int;

/// The id of every text word that no pattern holds, and the label of the transition that takes any word.
inline constexpr WordId kOtherWord = 0;

/// The folded words of one pattern text, numbered from 1.
class Vocabulary {
public:
    explicit Vocabulary(const KsiftCharMap& charMap) : charMap_(charMap) {}

    WordId add(std::string_view word) {
        std::string folded(word);
        for (char& byte : folded) byte = charMap_[byte];
        return ids_.try_emplace(std::move(folded), static_cast<WordId>(ids_.size()) + 1).first->second;
    }

    const KsiftCharMap& charMap() const { return charMap_; }
    const std::unordered_map<std::string, WordId>& ids() const { return ids_; }

private:
    KsiftCharMap charMap_;
    std::unordered_map<std::string, WordId> ids_;
};

}  // namespace KSIFT
