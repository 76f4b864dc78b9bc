#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "ksift/Vocabulary.h"

namespace KSIFT {

struct TextWord {
    const char* begin;
    const char* end;  ///< the separator that ended the word, or the end of the text
    WordId id;
};

/// Turns text into word ids with one table lookup per byte.
///
/// A word is stored with the blank that ends it, and may hold blanks itself (e-mail is "e mail "). The
/// first word that is complete wins; a byte that leaves the known words leads to a state that runs on to
/// the next blank. The table has one column for each folded byte that some word holds.
class KsiftWordTrie {
public:
    explicit KsiftWordTrie(const Vocabulary& vocabulary);

    /// The first word of [position, end), if there is one.
    std::optional<TextWord> readWord(const char* position, const char* end) const {
        const char* const start = position;
        Cell cell = kRoot;
        for (; position != end; ++position) {
            cell = cells_[cell + columnOfByte_[static_cast<unsigned char>(*position)]];
            if (endsWord(cell)) break;
        }
        if (position == end) cell = cells_[cell + kBlankColumn];
        if (!endsWord(cell)) return std::nullopt;
        const WordId id = ~cell;
        return TextWord{id == kOtherWord ? start : position - lengths_[id], position, id};
    }

    /// Every id is below this.
    std::size_t idCount() const { return lengths_.size(); }

private:
    /// The offset of the next state's row, or the complement of the id of the word that is complete.
    using Cell = std::int32_t;
    using Columns = std::array<std::uint16_t, 256>;

    static constexpr Cell kRoot = 0;
    static constexpr std::uint16_t kOtherColumn = 0;
    static constexpr std::uint16_t kBlankColumn = 1;

    static bool endsWord(Cell cell) { return cell < 0; }
    Cell strayRow() const { return columnCount_; }
    Columns assignColumns(const Vocabulary& vocabulary);
    Cell addRow();
    void insert(std::string_view word, WordId id, const Columns& columnOfFolded);

    Columns columnOfByte_{};
    int columnCount_ = kBlankColumn + 1;
    std::vector<Cell> cells_;
    std::vector<std::uint32_t> lengths_;
};

}  // namespace KSIFT
