#pragma once

#include <algorithm>
#include <string_view>

namespace OVEX {

/// Walks the non-empty pieces of a term between blanks and apostrophes.
class TermPieces {
public:
    explicit TermPieces(std::string_view term) : rest_(term) { skipSeparators(); }

    bool hasMore() const { return !rest_.empty(); }

    /// Empty at the end.
    std::string_view next() {
        const std::string_view piece(rest_.begin(), std::find_if(rest_.begin(), rest_.end(), isSeparator));
        rest_.remove_prefix(piece.size());
        skipSeparators();
        return piece;
    }

private:
    static bool isSeparator(char byte) { return byte == ' ' || byte == '\''; }

    void skipSeparators() {
        while (!rest_.empty() && isSeparator(rest_.front())) rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

}  // namespace OVEX
