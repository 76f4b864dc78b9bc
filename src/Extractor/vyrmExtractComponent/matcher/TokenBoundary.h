#pragma once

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

/// `position` must lie before `end`.
TokenBoundary classifyTokenBoundary(const NormalizationContext& context, const char* tokenStart,
                                    const char* position, const char* end);

/// The position after a mark such as (r) or [tm] that starts there, else the position itself.
const char* skipMark(const char* position, const char* end);

struct PlainToken {
    std::string_view text;
    MATCH_TYPE kind;
};

/// The word, or the run of one repeated byte, at the start of a range that is not empty.
PlainToken cutPlainToken(const NormalizationContext& context, const char* start, const char* end);

}  // namespace OVEX
