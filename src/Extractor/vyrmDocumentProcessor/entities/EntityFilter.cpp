// Entities are tried at every token, and nearly every token is an ordinary word that starts none. The first
// byte rules out the entities that begin with a digit or a sign, but not those that begin with a month, a
// number word or an address. So the filter also remembers, for the beginning of each word, how many of the
// remaining entities can't start that way. Words repeat, and most tokens then cost one look-up.
//
// A memo entry holds fifteen bytes of text and that count. The count follows from the text alone, so threads
// need no order among them: an entry that is overwritten, or being written, only costs time.

#include "Extractor/vyrmDocumentProcessor/entities/EntityFilter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "Extractor/vyrmDocumentProcessor/entities/AccentFolding.h"
#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntity.h"

namespace OVEX {
namespace {

constexpr std::size_t kPrefixLength = 15;
constexpr std::size_t kHeadLength = 8;
constexpr std::uint64_t kCountMask = 0xFF;
constexpr std::uint64_t kGoldenRatio = 0x9E37'79B9'7F4A'7C15;
constexpr std::uint64_t kOnes = 0x0101'0101'0101'0101;

/// The first word with its blank, or as much of it as an entry holds: the bytes of the head, then those of
/// the tail above the count's byte, zero beyond the prefix. Only a prefix that ends with a blank is short,
/// so no two are confused.
struct Prefix {
    std::string_view text;
    std::uint64_t head;
    std::uint64_t tail;
};

/// Up to eight bytes, the first in the lowest.
std::uint64_t loadLittleEndian(const char* bytes, std::size_t count) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}

/// The position of the lowest byte that is a blank, or 8: borrows can only mark bytes above it.
std::size_t firstBlank(std::uint64_t bytes) {
    const std::uint64_t blanks = bytes ^ (kOnes * ' ');
    const std::uint64_t marks = (blanks - kOnes) & ~blanks & (kOnes << 7);
    return marks != 0 ? std::countr_zero(marks) / 8 : sizeof bytes;
}

/// The lowest `count` bytes of `bytes`.
std::uint64_t lowBytes(std::uint64_t bytes, std::size_t count) {
    return count >= sizeof bytes ? bytes : bytes & ((std::uint64_t{1} << 8 * count) - 1);
}

/// `text` holds at least kPrefixLength bytes.
Prefix prefixOf(std::string_view text) {
    const std::uint64_t head = loadLittleEndian(text.data(), kHeadLength);
    // One whole word that ends with the prefix, rather than seven bytes gathered one by one.
    const std::uint64_t tail = loadLittleEndian(text.data() + kPrefixLength - 8, 8) >> 8;
    std::size_t blank = firstBlank(head);
    if (blank == kHeadLength) blank += firstBlank(tail);
    const std::size_t length = std::min(blank + 1, kPrefixLength);
    return {text.substr(0, length), lowBytes(head, length),
            lowBytes(tail, length > kHeadLength ? length - kHeadLength : 0) << 8};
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
    const auto [prefix, head, tail] = prefixOf(text);
    MemoSlot& slot = memo_[(head ^ std::rotl(tail, 29)) * kGoldenRatio >> (64 - kMemoBits)];
    // Read as a sequence lock: the entry counts only if no writer came and went meanwhile.
    if (const std::uint64_t sequence = slot.sequence.load(std::memory_order_acquire); sequence % 2 == 0) {
        const std::uint64_t storedHead = slot.head.load(std::memory_order_relaxed);
        const std::uint64_t storedTail = slot.tail.load(std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_acquire);
        if (slot.sequence.load(std::memory_order_relaxed) == sequence && storedHead == head &&
            (storedTail & ~kCountMask) == tail) {
            return storedTail & kCountMask;
        }
    }
    const std::size_t limit = std::min<std::size_t>(candidates.size(), kCountMask);
    std::string buffer;
    const std::string_view folded = foldAccents(prefix, buffer);
    std::size_t count = 0;
    while (count < limit && !candidates[count]->canStartWith(prefix, folded)) ++count;

    // A writer that finds the entry taken leaves it to the other.
    std::uint64_t sequence = slot.sequence.load(std::memory_order_relaxed);
    if (sequence % 2 == 0 &&
        slot.sequence.compare_exchange_strong(sequence, sequence + 1, std::memory_order_relaxed)) {
        std::atomic_thread_fence(std::memory_order_release);
        slot.head.store(head, std::memory_order_relaxed);
        slot.tail.store(tail | count, std::memory_order_relaxed);
        slot.sequence.store(sequence + 2, std::memory_order_release);
    }
    return count;
}

}  // namespace OVEX
