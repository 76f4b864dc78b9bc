#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace OVEX {

/// What a WildcardTermContainer files under a word.
class IContainerElem {
public:
    virtual ~IContainerElem() = default;
};

struct WildcardTermContainerNode {
    struct Edge {
        unsigned char byte;
        WildcardTermContainerNode* child;
    };

    std::vector<Edge> edges;                ///< Sorted by byte.
    std::unique_ptr<IContainerElem> value;  ///< Null when no word ends here.
};

/// A trie of words, byte by byte. It is its own root node.
class WildcardTermContainer : public WildcardTermContainerNode {
public:
    /// Files `element` under `word`, in place of any earlier one.
    void insert(std::string_view word, std::unique_ptr<IContainerElem> element);

private:
    std::deque<WildcardTermContainerNode> nodes_;
};

}  // namespace OVEX
