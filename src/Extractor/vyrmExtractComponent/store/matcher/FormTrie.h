#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace OVEX {

class MatchedElem;

/// A map from byte strings to elements that can be walked one byte at a time.
///
/// It is a path-compressed trie: a node stands for a branch or for the end of a form, and carries
/// the bytes that lead to it. Long labels and edges each lie in one array and nodes in blocks of a few
/// thousand, so a million forms take a few hundred allocations and a walk touches few cache lines: a
/// node fills half a line, and holds its label itself unless the label is long.
class FormTrie {
public:
    /// A place in the trie: inside or at the end of a node's label. The default is the root.
    struct Cursor {
        std::uint32_t node = 0;
        std::uint32_t labelRead = 0;
    };

    /// Yields the elements in ascending order of their forms, or in exactly the reverse order.
    class Walk {
    public:
        Walk(const FormTrie& trie, bool reverse) : trie_(trie), reverse_(reverse) {}
        /// Only the elements whose forms begin with the byte.
        Walk(const FormTrie& trie, unsigned char firstByte)
            : trie_(trie), reverse_(false), stack_{{trie.rootChildren_[firstByte], 0}} {
            if (stack_.front().node == kRoot) stack_.clear();
        }
        /// Null at the end.
        MatchedElem* step();

    private:
        struct Visit {
            std::uint32_t node;
            std::uint32_t stepsTaken;
        };

        const FormTrie& trie_;
        bool reverse_;
        std::vector<Visit> stack_{{kRoot, 0}};
    };

    /// The element of the empty form, or null.
    MatchedElem* rootElement() const { return nodes_[kRoot].element; }

    /// Returns the element that stands for the form: the one already there, else the given one.
    MatchedElem* insert(std::string_view form, MatchedElem* element);

    /// Makes room for that many more forms.
    void reserve(std::size_t formCount);
    /// Lays the nodes, labels and edges out again in the order of a walk, so that a walk of a form
    /// reads neighbouring memory, and drops the room kept for edges to come. Elements and their order
    /// stay; cursors do not.
    void compact();

    /// Moves the cursor over one byte. False, with the cursor unchanged, when no form goes that way.
    bool advance(Cursor& cursor, unsigned char byte) const {
        const Node& node = nodes_[cursor.node];
        if (cursor.labelRead < node.labelLength) {
            if (static_cast<unsigned char>(labelOf(node)[cursor.labelRead]) != byte) return false;
            ++cursor.labelRead;
            return true;
        }
        const std::uint32_t child = findChild(cursor.node, byte);
        if (child == kNoChild) return false;
        cursor = {child, 0};
        return true;
    }

    /// The element whose form ends at the cursor, or null.
    MatchedElem* elementAt(Cursor cursor) const {
        const Node& node = nodes_[cursor.node];
        return cursor.labelRead == node.labelLength ? node.element : nullptr;
    }

private:
    static constexpr std::uint32_t kRoot = 0;
    static constexpr std::uint32_t kNoChild = kRoot;
    /// The bytes of a node's edges that are compared at once.
    static constexpr std::size_t kBlockBytes = 16;
    /// Words at the end of the edge array that a block may read past the last node's bytes.
    static constexpr std::size_t kBlockSlack = kBlockBytes / sizeof(std::uint32_t);

    /// The longest label that a node holds itself.
    static constexpr std::size_t kInlineLabel = 12;

    struct alignas(32) Node {
        MatchedElem* element = nullptr;
        std::uint32_t firstEdge = 0;  ///< edges are sorted by byte
        std::uint16_t edgeCount = 0;
        std::uint16_t edgeCapacity = 0;
        /// The bytes after the one on the edge from the parent: here, or from `labelStart` in labels_
        /// when there are more than kInlineLabel.
        std::uint32_t labelLength = 0;
        union {
            std::array<char, kInlineLabel> inlineLabel{};
            std::uint32_t labelStart;
        };
    };
    static_assert(sizeof(Node) == 32);

    /// The nodes, in blocks of fixed size: the trie grows without moving what it holds, so it never
    /// holds its nodes twice, and keeps room for at most one block more than it uses.
    class Nodes {
    public:
        Nodes() { push_back({}); }
        Node& operator[](std::uint32_t index) { return blocks_[index >> kBlockShift][index & kBlockMask]; }
        const Node& operator[](std::uint32_t index) const {
            return blocks_[index >> kBlockShift][index & kBlockMask];
        }
        std::size_t size() const { return size_; }
        void push_back(const Node& node) {
            if ((size_ & kBlockMask) == 0) blocks_.push_back(std::make_unique<Node[]>(kBlockNodes));
            blocks_.back()[size_ & kBlockMask] = node;
            ++size_;
        }
        void clear() {
            blocks_.clear();
            size_ = 0;
        }

    private:
        static constexpr unsigned kBlockShift = 12;
        static constexpr std::uint32_t kBlockNodes = 1U << kBlockShift;
        static constexpr std::uint32_t kBlockMask = kBlockNodes - 1;

        std::vector<std::unique_ptr<Node[]>> blocks_;
        std::size_t size_ = 0;
    };

    std::uint32_t findChild(std::uint32_t parent, unsigned char byte) const {
        if (parent == kRoot) return rootChildren_[byte];
        const Node& node = nodes_[parent];
        if (node.edgeCount == 0) return kNoChild;
        const unsigned char* bytes = bytesOf(node);
#if defined(__SSE2__)
        // Most nodes have a few edges: one comparison of a whole block finds the byte without a call
        // or a branch that the processor cannot predict. The edge array ends with room for the block.
        if (node.edgeCount <= kBlockBytes) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
            const auto equal = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_set1_epi8(static_cast<char>(byte)))));
            const unsigned hits = equal & ((1U << node.edgeCount) - 1);
            return hits != 0 ? childrenOf(node)[std::countr_zero(hits)] : kNoChild;
        }
#endif
        const auto* edge = static_cast<const unsigned char*>(std::memchr(bytes, byte, node.edgeCount));
        return edge != nullptr ? childrenOf(node)[edge - bytes] : kNoChild;
    }

    const char* labelOf(const Node& node) const {
        return node.labelLength <= kInlineLabel ? node.inlineLabel.data() : &labels_[node.labelStart];
    }
    const std::uint32_t* childrenOf(const Node& node) const { return &edges_[node.firstEdge]; }
    const unsigned char* bytesOf(const Node& node) const {
        return reinterpret_cast<const unsigned char*>(childrenOf(node) + node.edgeCapacity);
    }

    void setLabel(Node& node, std::string_view label);
    /// Keeps what the next insert needs of the walk that inserted `form`.
    void rememberPath(std::string_view form);
    void setSubLabel(Node& node, const Node& source, std::size_t start, std::size_t length);
    std::uint32_t addNode(const Node& node);
    void addEdge(std::uint32_t parent, unsigned char byte, std::uint32_t child);
    void growEdges(Node& node);
    void growEdgesTo(Node& node, std::size_t capacity);
    void split(Cursor cursor);

    Nodes nodes_;
    std::string labels_;
    /// For each node its children and then their bytes, so that one cache line usually holds both;
    /// after the last node, kBlockSlack words that nothing uses.
    std::vector<std::uint32_t> edges_;
    /// The root's edges once more: every match starts there, and it has the most.
    std::array<std::uint32_t, 256> rootChildren_{};

    struct Entered {
        std::size_t bytesRead;  ///< of the form, when the walk entered the node
        std::uint32_t node;
    };
    /// The form inserted last, as far as its walk entered nodes, and those nodes, in order.
    std::string lastForm_;
    std::vector<Entered> lastPath_;
};

}  // namespace OVEX
