#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "common/StringContainers.h"

namespace OVEX {

class LanguageWordSets;
class VyrmDico;

/// Rules that are found in a text word by word: a trie over the tokens of their left sides.
///
/// Words are separated by blanks and apostrophes, and an apostrophe is a word. A plain token matches every
/// word with its stem, "!word" that very word, and "word*", "*word" and "*word*" what the stars suggest.
class SynoTable {
public:
    static constexpr std::string_view kSeparators = " '";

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

    /// The dictionary's project gives the stems, and must outlive the table.
    explicit SynoTable(VyrmDico& dico);

    /// Adds a line of the synonym list. Returns what insertRule() does, or -1 when the line is refused.
    int addRule(std::string_view line);
    /// Replaces any rule with the same tokens. Returns the number of tokens with a "!" or a star.
    int insertRule(std::string_view left, std::string_view target, Tokens tokens = Tokens::Interpreted);

    /// The longest rule that starts with the text's first word.
    Match match(std::string_view text) const;
    /// Whether a rule starts at any word of the text.
    bool matchesAnywhere(std::string_view text) const;

    /// Takes the next word off the front of the text; empty at its end.
    static std::string_view takeWord(std::string_view& text);

private:
    struct Node {
        StringMap<std::size_t> children;
        /// The children's keys that have stars, in the order in which they are tried: the longest of
        /// nested prefixes comes first, while suffixes and infixes go in plain text order.
        std::set<std::string, std::greater<>> prefixPatterns;
        std::set<std::string, std::less<>> suffixPatterns, infixPatterns;
        std::optional<Rule> rule;
    };

    /// What the first level's keys look like: for each first byte, a bit for each length modulo 32.
    /// Nearly every word misses that level, and this tells so without hashing.
    class KeyShapes {
    public:
        void add(std::string_view key) { bits_[firstByte(key)] |= lengthBit(key); }
        bool mayHold(std::string_view key) const { return (bits_[firstByte(key)] & lengthBit(key)) != 0; }

    private:
        static unsigned char firstByte(std::string_view key) { return key.empty() ? 0 : key.front(); }
        static std::uint32_t lengthBit(std::string_view key) { return 1U << key.size() % 32; }

        std::array<std::uint32_t, 256> bits_{};
    };

    static bool addPattern(Node& node, std::string_view token);
    static const std::string* findPattern(const Node& node, std::string_view word);
    std::string stemOf(std::string_view word) const;
    unsigned wordCount(std::string_view text) const;
    const Node* findChild(const Node& node, std::string_view word) const;

    VyrmDico& dico_;
    const LanguageWordSets& wordSets_;
    int language_;
    /// The root comes first.
    std::vector<Node> nodes_{1};
    KeyShapes rootKeys_;
};

}  // namespace OVEX
