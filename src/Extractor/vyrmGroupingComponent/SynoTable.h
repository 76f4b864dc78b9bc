#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

    /// The texts lie in the table and live as long as it does.
    struct Rule {
        std::string_view left;
        std::string_view target;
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
    using NodeIndex = std::uint32_t;
    static constexpr NodeIndex kRoot = 0;
    static constexpr NodeIndex kNoNode = UINT32_MAX;
    static constexpr std::uint32_t kNone = UINT32_MAX;

    /// A node holds no container of its own: its children are edges of the table's one hash table, its
    /// rule lies in `rules_`, and the rare node with wildcard keys has an entry in `patterns_`.
    struct Node {
        std::uint32_t rule = kNone;
        std::uint32_t patterns = kNone;
        bool hasChildren = false;
    };
    /// The children's keys that have stars, in the order in which they are tried: the longest of
    /// nested prefixes comes first, while suffixes and infixes go in plain text order.
    struct Patterns {
        std::set<std::string, std::greater<>> prefix;
        std::set<std::string, std::less<>> suffix, infix;
    };

    /// The edges of the whole trie, keyed by their parent and their token: one open-addressed table of
    /// small slots, with the keys' bytes side by side in one text.
    class Edges {
    public:
        NodeIndex find(NodeIndex parent, std::string_view key) const;
        /// The child under the key, which is `next` when it had to be added.
        NodeIndex emplace(NodeIndex parent, std::string_view key, NodeIndex next);

    private:
        struct Slot {
            NodeIndex parent = kNoNode;
            NodeIndex child = kNoNode;
            std::uint32_t keyOffset = 0;
            std::uint32_t keyLength = 0;
        };
        static std::size_t hash(NodeIndex parent, std::string_view key);
        std::size_t slotOf(NodeIndex parent, std::string_view key) const;
        std::string_view keyOf(const Slot& slot) const {
            return std::string_view(keys_).substr(slot.keyOffset, slot.keyLength);
        }
        void grow();

        std::vector<Slot> slots_ = std::vector<Slot>(16);
        std::size_t used_ = 0;
        std::string keys_;
    };

    /// Texts that keep their place for as long as the table lives, in large blocks.
    class TextArena {
    public:
        std::string_view keep(std::string_view text);

    private:
        static constexpr std::size_t kBlockSize = 64 * 1024;
        std::vector<std::unique_ptr<char[]>> blocks_, large_;
        std::size_t used_ = kBlockSize;  ///< of the last block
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

    bool addPattern(NodeIndex node, std::string_view token);
    const std::string* findPattern(NodeIndex node, std::string_view word) const;
    std::string stemOf(std::string_view word) const;
    unsigned wordCount(std::string_view text) const;
    NodeIndex findChild(NodeIndex node, std::string_view word) const;
    void setRule(Node& node, std::string_view left, std::string_view target);

    VyrmDico& dico_;
    const LanguageWordSets& wordSets_;
    int language_;
    /// The root comes first.
    std::vector<Node> nodes_{1};
    Edges edges_;
    /// A deque grows without moving what it holds, nor holding it twice for a while.
    std::deque<Rule> rules_;
    std::vector<Patterns> patterns_;
    TextArena texts_;
    KeyShapes rootKeys_;
};

}  // namespace OVEX
