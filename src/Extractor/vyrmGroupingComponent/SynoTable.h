#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace OVEX {

class LanguageWordSets;

/// Rules that are found in a text word by word: a trie over the tokens of their left sides.
///
/// Words are separated by blanks and apostrophes, and an apostrophe is a word. A plain token matches every
/// word with its stem, "!word" that very word, and "word*", "*word" and "*word*" what the stars suggest.
class SynoTable {
public:
    struct Rule {
        std::string left;
        std::string target;
    };
    struct Match {
        /// Null when no rule starts there.
        const Rule* rule = nullptr;
        /// The offset after the last word matched.
        std::size_t end = 0;
    };
    enum class Tokens { Interpreted, AsTheyStand };

    /// The word sets give the stems and must outlive the table.
    SynoTable(const LanguageWordSets& wordSets, int language);
    ~SynoTable();

    /// Adds a line of the synonym list. Returns what insertRule() does, or -1 when the line is refused.
    int addRule(std::string_view line);
    /// Replaces any rule with the same tokens. Returns the number of tokens with a "!" or a star.
    int insertRule(std::string_view left, std::string_view target, Tokens tokens = Tokens::Interpreted);

    /// The longest rule that starts with the first word at or after `start`.
    Match match(std::string_view text, std::size_t start) const;
    /// Whether a rule starts at any word of the text.
    bool matchesAnywhere(std::string_view text) const;

private:
    struct Node;

    std::string stem(std::string_view word) const;
    const Node* findChild(const Node& node, std::string_view word) const;

    const LanguageWordSets& wordSets_;
    int language_;
    std::vector<Node> nodes_;
};

}  // namespace OVEX
