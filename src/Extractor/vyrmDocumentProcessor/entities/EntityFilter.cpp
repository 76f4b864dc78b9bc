// Entities are tried at every token, and nearly every token is an ordinary word that starts none. The first
// byte rules out the entities that begin with a digit or a sign, but not those that begin with a month, a
// number word or an address. So the filter also remembers, for the beginning of each word, how many of the
// remaining entities can't start that way. Words repeat, and most tokens then cost one look-up.
//
// A memo entry holds fifteen bytes of text and that count. Each thread has a memo of its own: one that the
// threads shared would be written at every miss, and its lines would travel from core to core at each
// look-up.

#include "Extractor/vyrmDocumentProcessor/entities/EntityFilter.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/entities/AccentFolding.h"
#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntity.h"

namespace OVEX {
namespace {

/// A thread's memo holds two entries, 32 bytes, for each of 2 to the power of this.
constexpr int kMemoBits = 12;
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

/// A word beginning and its count in the lowest byte of the tail. An empty entry stands for a run of NUL
/// bytes that rules out nothing, which is never wrong.
struct MemoSlot {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;

    bool holds(std::uint64_t otherHead, std::uint64_t otherTail) const {
        return head == otherHead && (tail & ~kCountMask) == otherTail;
    }
};

/// Two beginnings that fall on one place, the one met last first.
struct MemoBucket {
    MemoSlot recent;
    MemoSlot older;
};

/// The word beginnings that the thread met with one filter.
struct ThreadMemo {
    std::uint64_t filter = 0;
    std::vector<MemoBucket> buckets;
};

/// The thread's memo, emptied when the filter is another than last time; it lives as long as the thread.
ThreadMemo& threadMemo(std::uint64_t filter) {
    // A look-up reads one plain pointer: the memo that owns the memory is only reached the first time.
    thread_local ThreadMemo* current = nullptr;
    if (current == nullptr) {
        thread_local ThreadMemo owned;
        current = &owned;
    }
    if (current->filter != filter) {
        current->buckets.assign(std::size_t{1} << kMemoBits, MemoBucket{});
        current->filter = filter;
    }
    return *current;
}

std::uint64_t newFilterId() {
    static std::atomic<std::uint64_t> last{0};
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

EntityFilter::EntityFilter(const std::vector<std::unique_ptr<CNonLingEntity>>& entities)
    : id_(newFilterId()) {
    for (std::size_t byte = 0; byte < byFirstByte_.size(); ++byte) {
        const char first = static_cast<char>(byte);
        for (const auto& entity : entities) {
            if (entity->canStartWith({&first, 1})) byFirstByte_[byte].push_back(entity.get());
        }
    }
}

EntityFilter::Candidates EntityFilter::candidatesFor(std::string_view text,
                                                     const GivenUpEntities& givenUp) const {
    if (text.empty()) return {};
    const Candidates candidates = byFirstByte_[static_cast<unsigned char>(text.front())];
    if (candidates.empty() || text.size() < kPrefixLength) return candidates;
    return candidates.subspan(countRuledOut(candidates, text, givenUp));
}

std::size_t EntityFilter::countRuledOut(Candidates candidates, std::string_view text,
                                        const GivenUpEntities& givenUp) const {
    const auto [prefix, head, tail] = prefixOf(text);
    MemoBucket& bucket =
        threadMemo(id_).buckets[(head ^ std::rotl(tail, 29)) * kGoldenRatio >> (64 - kMemoBits)];
    if (bucket.recent.holds(head, tail)) return bucket.recent.tail & kCountMask;
    if (bucket.older.holds(head, tail)) {
        std::swap(bucket.recent, bucket.older);
        return bucket.recent.tail & kCountMask;
    }

    const std::size_t limit = std::min<std::size_t>(candidates.size(), kCountMask);
    std::string buffer;
    const std::string_view folded = foldAccents(prefix, buffer);
    // A count that stops early only rules out less, so it stays true for the documents that have not
    // given up the entity; asking would cost the step limit that made this one give it up.
    std::size_t count = 0;
    while (count < limit && !givenUp.contains(candidates[count]) &&
           !candidates[count]->canStartWith(prefix, folded))
        ++count;
    bucket.older = std::exchange(bucket.recent, {head, tail | count});
    return count;
}

}  // namespace OVEX
