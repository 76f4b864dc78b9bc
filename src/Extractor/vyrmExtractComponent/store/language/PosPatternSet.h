#pragma once

#include <cstddef>
#include <deque>
#include <string_view>
#include <utility>
#include <vector>

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTerm.h"

namespace OVEX {

class ICallback;

/// A node of the pattern trie: the patterns that start with the codes on the path to it.
class PoSNode {
public:
    /// Null when no pattern goes on with the code.
    const PoSNode* findChild(PartOfSpeech code) const {
        for (const auto& [childCode, child] : children_) {
            if (childCode == code) return child;
        }
        return nullptr;
    }

    /// Whether the path to this node is a whole pattern.
    bool endsPattern() const { return endsPattern_; }

private:
    friend class PosPatternSet;

    std::vector<std::pair<PartOfSpeech, PoSNode*>> children_;
    bool endsPattern_ = false;
};

/// The sequences of parts of speech that make a term. Filled on one thread, then read by many.
class PosPatternSet {
public:
    /// A pattern may hold this many wildcards, each of which doubles its paths.
    static constexpr int kMostWildcards = 16;
    /// The trie may hold this many nodes, for all patterns together: the search for the longest pattern
    /// from a word may have to visit each of them.
    static constexpr std::size_t kMostNodes = 1 << 18;

    PosPatternSet() = default;
    PosPatternSet(const PosPatternSet&) = delete;
    PosPatternSet& operator=(const PosPatternSet&) = delete;

    /// Adds a sequence of codes, in which 'm' stands for 'u' or 'n'. False, with nothing added, when it is
    /// empty, holds more than kMostWildcards of them, or would take the trie past kMostNodes.
    bool addPattern(std::string_view pattern);
    void clear();

    const PoSNode& getRoot() const { return root_; }
    std::size_t getLongestPattern() const { return longestPattern_; }

    /// Where the analysis sends its verbose messages; may be null.
    ICallback* getCallback() const { return callback_; }
    void setCallback(ICallback* callback) { callback_ = callback; }

private:
    /// Null when the trie is full. The nodes that gained a child are noted in `grown`.
    PoSNode* findOrAddChild(PoSNode& node, PartOfSpeech code, std::vector<PoSNode*>& grown);

    ICallback* callback_ = nullptr;
    PoSNode root_;
    std::deque<PoSNode> nodes_;
    std::size_t longestPattern_ = 0;
};

}  // namespace OVEX
