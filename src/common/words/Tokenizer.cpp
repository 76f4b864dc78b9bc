/*
 * Hands out a copied text piece by piece, with a cursor that setText resets and nextToken moves
 * on.
 */
#include "common/words/Tokenizer.h"

namespace OVEX {

void Tokenizer::setText(std::string_view text) {
    text_ = text;
    cursor_ = 0;
}

TokenKind Tokenizer::nextToken(std::string& out) {
    out.clear();
    if (cursor_ == text_.size()) return kEndOfText;
    if (separators_.contains(text_[cursor_])) {
        out = text_[cursor_++];
        return kSeparatorToken;
    }
    // The byte here is no separator, so the loop takes at least one and a word is never empty.
    const std::size_t start = cursor_;
    while (cursor_ < text_.size() && !separators_.contains(text_[cursor_])) ++cursor_;
    out.assign(text_, start, cursor_ - start);
    return kWordToken;
}

TokenKind Tokenizer::skipToTokenOfKind(std::string& out, TokenKind kind) {
    TokenKind found = nextToken(out);
    while (found != kind && found != kEndOfText) found = nextToken(out);
    return found;
}

}  // namespace OVEX
