// Entities are tried at every token, and nearly every token is an ordinary word that starts none. The first
// byte rules out the entities that begin with a digit or a sign, but not those that begin with a month, a
// number word or an address. So the filter also remembers, for the beginning of each word, how many of the
// remaining entities can't start that way. Words repeat, and most tokens then cost one look-up.
//
// A memo entry is one atomic word: seven bytes of text and that count. The count follows from the text
// alone, so threads need no order among them, and an entry that is overwritten only costs time.

#include "Extractor/vyrmDocumentProcessor/entities/EntityFilter.h"

#include <algorithm>

#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntity.h"

namespace OVEX {
namespace {

constexpr std::size_t kPrefixLength = 7;
constexpr std::uint64_t kCountMask = 0xFF;
constexpr std::uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;

/// The first word with its blank, or as much of it as an entry holds.
std::string_view prefixOf(std::string_view text) {
    std::size_t length = 1;
    while (length < kPrefixLength && text[length - 1] != ' ') ++length;
    return text.substr(0, length);
}

/// Fills the upper bytes from the top. Only a prefix that ends with a blank is short, so no two are confused.
std::uint64_t pack(std::string_view prefix) {
    std::uint64_t bytes = 0;
    for (const char byte : prefix) bytes = bytes << 8 | static_cast<unsigned char>(byte);
    return bytes << 8 * (sizeof bytes - prefix.size());
}

}  // namespace

EntityFilter::EntityFilter(const std::vector<std::unique_ptr<CNonLingEntity>>& entities) {
    for (std::size_t byte = 0; byte < byFirstByte_.size(); ++byte) {
        const char first = static_cast<char>(byte);
        for (const auto& entity : entities) {
            if (entity->canStartWith({&first, 1})) byFirstByte_[byte].push_back(entity.get());
        }
    }
}

EntityFilter::Candidates EntityFilter::candidatesFor(std::string_view text) const {
    if (text.empty()) return {};
    const Candidates candidates = byFirstByte_[static_cast<unsigned char>(text.front())];
    if (candidates.empty() || text.size() < kPrefixLength) return candidates;
    return candidates.subspan(countRuledOut(candidates, text));
}

std::size_t EntityFilter::countRuledOut(Candidates candidates, std::string_view text) const {
    const std::string_view prefix = prefixOf(text);
    const std::uint64_t key = pack(prefix);
    std::atomic<std::uint64_t>& slot = memo_[key * kGoldenRatio >> (64 - kMemoBits)];
    if (const std::uint64_t entry = slot.load(std::memory_order_relaxed); (entry & ~kCountMask) == key) {
        return entry & kCountMask;
    }
    const std::size_t limit = std::min<std::size_t>(candidates.size(), kCountMask);
    std::size_t count = 0;
    while (count < limit && !candidates[count]->canStartWith(prefix)) ++count;
    slot.store(key | count, std::memory_order_relaxed);
    return count;
}

}  // namespace OVEX
