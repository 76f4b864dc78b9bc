#pragma once

#include <array>
#include <string_view>

#include "vyrcore/MatchedElem.h"

namespace OVEX {

struct NormalizationContext;

/// What a byte is to the token that reaches it.
enum class TokenBoundary {
    Boundary,           ///< the token ends before it
    Elision,            ///< the apostrophe of l' or qu', before a letter or digit
    Possessive,         ///< the apostrophe of a final 's
    ClosingApostrophe,  ///< an apostrophe that ends the token
    Inside,             ///< it continues the token
};

/// The bytes from here on mark the end of a prepared text.
inline constexpr unsigned char kFirstEndMark = 0xFE;

/// Whether the byte at `position`, before `end`, is a blank that ends the token by the commonest
/// rule: it follows no apostrophe and precedes no end mark. classifyTokenBoundary() agrees.
inline bool isPlainBlankBoundary(const char* tokenStart, const char* position, const char* end) {
    return *position == ' ' && (position == tokenStart || position[-1] != '\'') &&
           (position + 1 == end || static_cast<unsigned char>(position[1]) < kFirstEndMark);
}

namespace token_bytes {

enum class ByteRole : unsigned char {
    WordByte,
    Break,
    CentralEuropeanLetter,  ///< a break in the western code pages
    Punctuation,            ///< depends on its neighbours
};

/// Each byte's role, before its neighbours are looked at.
extern const std::array<ByteRole, 256> kRoles;

/// classifyTokenBoundary() for the bytes that the commonest rule does not settle.
TokenBoundary classifyUnusualBoundary(const NormalizationContext& context, const char* tokenStart,
                                      const char* position, const char* end);

}  // namespace token_bytes

/// `position` must lie before `end`.
inline TokenBoundary classifyTokenBoundary(const NormalizationContext& context, const char* tokenStart,
                                           const char* position, const char* end) {
    using token_bytes::ByteRole;
    // Most bytes are letters or blanks that follow no apostrophe and precede no end mark: they need
    // neither the window nor the language, nor a call.
    const ByteRole role = token_bytes::kRoles[static_cast<unsigned char>(*position)];
    const bool plain = (role == ByteRole::WordByte || role == ByteRole::Break) &&
                       (position == tokenStart || position[-1] != '\'') &&
                       (position + 1 == end || static_cast<unsigned char>(position[1]) < kFirstEndMark);
    if (!plain) return token_bytes::classifyUnusualBoundary(context, tokenStart, position, end);
    const char previous = position == tokenStart ? '\0' : position[-1];
    const bool afterBreak = previous == ' ' || previous == '\n' || previous == '\r';
    return role == ByteRole::WordByte && !afterBreak ? TokenBoundary::Inside : TokenBoundary::Boundary;
}

/// skipMark() where a bracket stands at `position`.
const char* skipMarkAtBracket(const char* position, const char* end);

/// The position after a mark such as (r) or [tm] that starts there, else the position itself.
inline const char* skipMark(const char* position, const char* end) {
    if (position == end || (*position != '(' && *position != '[')) return position;
    return skipMarkAtBracket(position, end);
}

struct PlainToken {
    std::string_view text;
    MATCH_TYPE kind;
};

/// The word, or the run of one repeated byte, at the start of a range that is not empty.
PlainToken cutPlainToken(const NormalizationContext& context, const char* start, const char* end);

}  // namespace OVEX
