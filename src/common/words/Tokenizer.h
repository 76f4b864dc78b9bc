#pragma once

#include <string>
#include <string_view>

#include "common/strings/Strings.h"
#include "common/words/VyrmToken.h"

namespace OVEX {

/// Cuts a text into words and single separators.
class Tokenizer {
public:
    explicit Tokenizer(std::string_view separators = " <>.;,|/()\\\t\n") : separators_(separators) {}

    /// Takes effect at the next token. Without separators, the rest of the text is one word.
    void setSeparators(std::string_view separators) { separators_ = ByteSet(separators); }

    /// Copies the text and goes to its start.
    void setText(std::string_view text);

    /// Gives `kWordToken`, `kSeparatorToken` or, with an empty `out`, `kEndOfText`.
    TokenKind nextToken(std::string& out);

    /// Reads on to the next token of that kind, or to `kEndOfText`.
    TokenKind skipToTokenOfKind(std::string& out, TokenKind kind);

private:
    ByteSet separators_;
    std::string text_;
    std::size_t cursor_ = 0;
};

}  // namespace OVEX
