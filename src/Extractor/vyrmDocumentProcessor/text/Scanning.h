#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/strings/Strings.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The tools with which the text is prepared in forward passes, each linear in its length.
namespace OVEX {

/// Where the first byte of `set` lies at or after `from`; the text's size when there is none.
inline std::size_t findByte(std::string_view text, const ByteSet& set, std::size_t from) {
    const auto hit = [&](std::size_t at) -> unsigned { return set.contains(text[at]); };
    // Hits are rare, so four bytes share one branch.
    while (from + 4 <= text.size() && (hit(from) | hit(from + 1) | hit(from + 2) | hit(from + 3)) == 0)
        from += 4;
    while (from < text.size() && hit(from) == 0) ++from;
    return from;
}

/// Sixteen bytes of text, to be tested at once; a comparison gives -1 in each byte where it holds.
using ByteBlock = unsigned char __attribute__((vector_size(16)));
using ByteBlockHits = decltype(ByteBlock{} == 0);

/// Bit i is set where byte i of the block is a hit.
inline unsigned hitBits(ByteBlockHits hits) {
#if defined(__SSE2__)
    return static_cast<unsigned>(_mm_movemask_epi8(reinterpret_cast<__m128i>(hits)));
#else
    unsigned bits = 0;
    for (int i = 0; i < 16; ++i) bits |= (hits[i] != 0 ? 1U : 0U) << i;
    return bits;
#endif
}

/// The bytes of the block that are one of `members`, which are few, as hitBits() gives them.
inline unsigned bytesAmong(ByteBlock block, std::string_view members) {
    ByteBlockHits hits{};
    for (const char member : members) hits |= block == static_cast<unsigned char>(member);
    return hitBits(hits);
}

/// findByte() for texts in which the bytes of `set` are rare. `candidates` gives the bytes of a block
/// that may belong to the set, as hitBits() does; it may name more, but none of the others.
template <class BlockTest>
std::size_t findRareByte(std::string_view text, const ByteSet& set, std::size_t from, BlockTest candidates) {
    for (ByteBlock block; from + sizeof block <= text.size(); from += sizeof block) {
        std::memcpy(&block, text.data() + from, sizeof block);
        for (unsigned bits = candidates(block); bits != 0; bits &= bits - 1) {
            const std::size_t at = from + static_cast<std::size_t>(std::countr_zero(bits));
            if (set.contains(text[at])) return at;
        }
    }
    return findByte(text, set, from);
}

/// Finds a pattern, ignoring case after its first byte, from positions that never go back. It remembers
/// its answer, so a pattern that is far away or absent is not looked for again at every step.
class ForwardFinder {
public:
    ForwardFinder(std::string_view text, std::string_view pattern) : text_(text), pattern_(pattern) {}

    std::size_t next(std::size_t from) {
        if (searched_ && found_ >= from) return found_;
        searched_ = true;
        found_ = text_.find(pattern_.front(), from);
        while (found_ != text_.npos && !startsWithNoCase(text_.substr(found_), pattern_)) {
            found_ = text_.find(pattern_.front(), found_ + 1);
        }
        return found_;
    }

private:
    std::string_view text_;
    std::string_view pattern_;
    std::size_t found_ = 0;
    bool searched_ = false;
};

/// Rewrites a text in place, from left to right, with replacements that are never longer than what they
/// replace. Positions are those of the text as it was; it is unchanged from position() on.
class Rewriter {
public:
    explicit Rewriter(std::string& text) : text_(text) {}
    Rewriter(const Rewriter&) = delete;
    Rewriter& operator=(const Rewriter&) = delete;
    /// Keeps the rest and closes the gap.
    ~Rewriter() { text_.erase(written_, read_ - written_); }

    std::size_t position() const { return read_; }

    /// Keeps what lies before `at`, and puts `replacement` for the `length` bytes there.
    void replace(std::size_t at, std::size_t length, std::string_view replacement = {}) {
        if (written_ != read_) std::memmove(&text_[written_], &text_[read_], at - read_);
        written_ += at - read_;
        for (const char byte : replacement) text_[written_++] = byte;
        read_ = at + length;
    }

    /// Puts up to `count` of the bytes last written back in front of what is still to be read.
    void unread(std::size_t count) {
        for (; count > 0 && written_ > 0; --count) text_[--read_] = text_[--written_];
    }

private:
    std::string& text_;
    std::size_t read_ = 0;
    std::size_t written_ = 0;
};

/// What a piece of text becomes.
struct Replacement {
    std::string_view from;
    std::string_view to;
};

/// Whether the "<" that begins `text` is followed by a name. It spares the lone ones every comparison.
inline bool beginsTag(std::string_view text) {
    return text.size() > 1 && (text[1] == '/' || isAsciiLetter(text[1]));
}

/// The rule for the tag that begins `text`, ignoring case, or null.
template <std::size_t Count>
const Replacement* findTagRule(std::string_view text, const Replacement (&rules)[Count]) {
    if (!beginsTag(text)) return nullptr;
    for (const Replacement& rule : rules) {
        if (startsWithNoCase(text, rule.from)) return &rule;
    }
    return nullptr;
}

}  // namespace OVEX
