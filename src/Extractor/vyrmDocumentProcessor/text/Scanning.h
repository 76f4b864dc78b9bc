#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "common/Strings.h"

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

inline bool anyByteSet(decltype(ByteBlock{} == 0) hits) {
    std::uint64_t halves[2];
    std::memcpy(halves, &hits, sizeof halves);
    return (halves[0] | halves[1]) != 0;
}

/// Whether the block holds one of `members`, which are few.
inline bool holdsAnyOf(ByteBlock block, std::string_view members) {
    decltype(block == 0) hits{};
    for (const char member : members) hits |= block == static_cast<unsigned char>(member);
    return anyByteSet(hits);
}

/// findByte() for texts in which the bytes of `set` are rare: `mayHold` tells of a block that holds none,
/// and such blocks are passed over whole. It may answer true for a block without one.
template <class BlockTest>
std::size_t findRareByte(std::string_view text, const ByteSet& set, std::size_t from, BlockTest mayHold) {
    for (ByteBlock block; from + sizeof block <= text.size(); from += sizeof block) {
        std::memcpy(&block, text.data() + from, sizeof block);
        if (!mayHold(block)) continue;
        for (std::size_t at = from; at < from + sizeof block; ++at) {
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
