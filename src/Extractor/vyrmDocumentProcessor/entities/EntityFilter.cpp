// Entities are tried at every token, and nearly every token is an ordinary word that starts none. The first
// byte rules out the entities that begin with a digit or a sign, but not those that begin with a month, a
// number word or an address. So the filter also remembers, for the beginning of each word, how many of the
// remaining entities can't start that way. Words repeat, and most tokens then cost one look-up.
//
// A memo entry is one atomic word: seven bytes of text and that count. The count follows from the text
// alone, so threads need no order among them, and an entry that is overwritten only costs time.

#include "Extractor/vyrmDocumentProcessor/entities/EntityFilter.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntity.h"

namespace OVEX {
namespace {

constexpr std::size_t kPrefixLength = 7;
constexpr std::uint64_t kCountMask = 0xFF;
constexpr std::uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;

/// The first word with its blank, or as much of it as an entry holds, packed into the upper bytes of a
/// word from the top. Only a prefix that ends with a blank is short, so no two are confused.
struct Prefix {
    std::string_view text;
    std::uint64_t key;
};

/// `text` holds at least kPrefixLength bytes.
Prefix prefixOf(std::string_view text) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data(), std::min(sizeof bytes, text.size()));
    // The lowest byte that is a blank: borrows can only mark bytes above it.
    constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101;
    const std::uint64_t blanks = bytes ^ (kOnes * ' ');
    const std::uint64_t marks = (blanks - kOnes) & ~blanks & (kOnes << 7);
    const std::size_t firstBlank = marks != 0 ? std::countr_zero(marks) / 8 : sizeof bytes;
    const std::size_t length = std::min(firstBlank + 1, kPrefixLength);

    if constexpr (std::endian::native == std::endian::little) bytes = __builtin_bswap64(bytes);
    return {text.substr(0, length), bytes & ~std::uint64_t{0} << 8 * (sizeof bytes - length)};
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
    const auto [prefix, key] = prefixOf(text);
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
