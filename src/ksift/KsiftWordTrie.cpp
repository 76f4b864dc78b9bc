/*
 * Lays out the table that readWord walks, one row of cells per state in a single flat vector.
 * Columns are assigned first, because their final count is the width of each row. The root and the
 * stray row come next, at the fixed offsets 0 and columnCount_, and only then the rows of the
 * words.
 */
#include "ksift/KsiftWordTrie.h"

namespace KSIFT {

KsiftWordTrie::KsiftWordTrie(const Vocabulary& vocabulary) : lengths_(vocabulary.ids().size() + 1) {
    const Columns columnOfFolded = assignColumns(vocabulary);
    addRow();  // the root
    addRow();  // the stray word
    cells_[kRoot + kBlankColumn] = kRoot;
    for (const auto& [word, id] : vocabulary.ids()) {
        lengths_[id] = static_cast<std::uint32_t>(word.size());
        // Separators before a word are skipped, so a word that begins with one is never read.
        if (!word.starts_with(' ')) insert(word, id, columnOfFolded);
    }
    cells_.shrink_to_fit();
}

KsiftWordTrie::Columns KsiftWordTrie::assignColumns(const Vocabulary& vocabulary) {
    Columns columnOfFolded{};
    columnOfFolded[' '] = kBlankColumn;
    for (const auto& entry : vocabulary.ids()) {
        for (const unsigned char byte : entry.first) {
            if (columnOfFolded[byte] == kOtherColumn) columnOfFolded[byte] = columnCount_++;
        }
    }
    for (std::size_t byte = 0; byte < columnOfByte_.size(); ++byte) {
        columnOfByte_[byte] = columnOfFolded[static_cast<unsigned char>(vocabulary.charMap()[byte])];
    }
    return columnOfFolded;
}

KsiftWordTrie::Cell KsiftWordTrie::addRow() {
    const auto row = static_cast<Cell>(cells_.size());
    cells_.resize(cells_.size() + columnCount_, strayRow());
    cells_[row + kBlankColumn] = ~kOtherWord;
    return row;
}

void KsiftWordTrie::insert(std::string_view word, WordId id, const Columns& columnOfFolded) {
    Cell row = kRoot;
    for (const unsigned char byte : word) {
        const std::size_t index = row + columnOfFolded[byte];
        row = cells_[index];
        // Both values mark a cell that no word has claimed yet: the stray row in a letter's
        // column, the end of a stray word in the blank column.
        if (row == strayRow() || row == ~kOtherWord) {
            row = addRow();
            cells_[index] = row;
        } else if (endsWord(row)) {
            return;  // a shorter word is complete first
        }
    }
    // This may cut off a longer word: if "e mail" is already in, adding "e" overwrites the cell
    // that led on to it. So the shorter word wins in whatever order the map yields them.
    cells_[row + kBlankColumn] = ~id;
}

}  // namespace KSIFT
