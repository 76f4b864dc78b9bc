#include "Extractor/vyrmExtractComponent/store/matcher/FormTrie.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace OVEX {
namespace {

std::uint32_t toIndex(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("too many terms");
    return static_cast<std::uint32_t>(size);
}

}  // namespace

MatchedElem* FormTrie::insert(std::string_view form, MatchedElem* element) {
    // Forms often come in order, and share their beginning with the one before: the walk resumes at the
    // last node of that one's path that the beginning reaches. Splits and new nodes never move the place
    // where a node is entered.
    const auto shared = static_cast<std::size_t>(
        std::mismatch(form.begin(), form.end(), lastForm_.begin(), lastForm_.end()).first - form.begin());
    while (!lastPath_.empty() && lastPath_.back().bytesRead > shared) lastPath_.pop_back();
    Cursor cursor;
    std::size_t read = 0;
    if (!lastPath_.empty()) {
        cursor.node = lastPath_.back().node;
        read = lastPath_.back().bytesRead;
    }

    for (; read < form.size(); ++read) {
        const std::uint32_t from = cursor.node;
        if (!advance(cursor, static_cast<unsigned char>(form[read]))) break;
        if (cursor.node != from) lastPath_.push_back({read + 1, cursor.node});
    }
    if (cursor.labelRead < nodes_[cursor.node].labelLength) split(cursor);

    if (read == form.size()) {
        rememberPath(form);
        MatchedElem*& stored = nodes_[cursor.node].element;
        if (stored == nullptr) stored = element;
        return stored;
    }

    Node leaf;
    leaf.element = element;
    setLabel(leaf, form.substr(read + 1));
    const std::uint32_t leafNode = addNode(leaf);
    addEdge(cursor.node, static_cast<unsigned char>(form[read]), leafNode);
    lastPath_.push_back({read + 1, leafNode});
    rememberPath(form);
    return element;
}

void FormTrie::rememberPath(std::string_view form) {
    // Only the bytes up to the last node entered can take the next walk somewhere: the rest of the form
    // is that node's label, and a long form is not kept twice.
    lastForm_.assign(form.substr(0, lastPath_.empty() ? 0 : lastPath_.back().bytesRead));
}

void FormTrie::reserve(std::size_t formCount) {
    // A form adds a leaf and perhaps a branch; nodes come in blocks and never move, so only the room
    // for the edges is made.
    edges_.reserve(edges_.size() + 2 * formCount);
}

/// Ends the node's label at the cursor; the rest of it moves to a new child, with all that was below.
void FormTrie::split(Cursor cursor) {
    const Node whole = nodes_[cursor.node];
    Node head;
    setSubLabel(head, whole, 0, cursor.labelRead);
    growEdges(head);

    const auto byte = static_cast<unsigned char>(labelOf(whole)[cursor.labelRead]);
    Node tail = whole;
    setSubLabel(tail, whole, cursor.labelRead + 1, whole.labelLength - cursor.labelRead - 1);
    const std::uint32_t child = addNode(tail);

    nodes_[cursor.node] = head;
    addEdge(cursor.node, byte, child);
}

void FormTrie::setLabel(Node& node, std::string_view label) {
    node.labelLength = toIndex(label.size());
    if (label.size() <= kInlineLabel) {
        node.inlineLabel = {};
        std::copy(label.begin(), label.end(), node.inlineLabel.begin());
    } else {
        node.labelStart = toIndex(labels_.size());
        labels_ += label;
    }
}

/// A long label's part that is long too stays where it is.
void FormTrie::setSubLabel(Node& node, const Node& source, std::size_t start, std::size_t length) {
    if (length <= kInlineLabel) return setLabel(node, {labelOf(source) + start, length});
    node.labelLength = toIndex(length);
    node.labelStart = source.labelStart + toIndex(start);
}

void FormTrie::compact() {
    // The new place of each node, in depth-first order: below a node lie its children, the first first.
    std::vector<std::uint32_t> order;
    std::vector<std::uint32_t> placeOf(nodes_.size());
    order.reserve(nodes_.size());
    for (std::vector<std::uint32_t> pending{kRoot}; !pending.empty();) {
        const std::uint32_t index = pending.back();
        pending.pop_back();
        placeOf[index] = toIndex(order.size());
        order.push_back(index);
        const Node& node = nodes_[index];
        for (std::size_t edge = node.edgeCount; edge > 0; --edge)
            pending.push_back(childrenOf(node)[edge - 1]);
    }

    FormTrie compacted;
    compacted.nodes_.clear();
    compacted.labels_.reserve(labels_.size());
    std::size_t edgeWords = kBlockSlack;
    for (const std::uint32_t index : order) {
        edgeWords += nodes_[index].edgeCount + (nodes_[index].edgeCount + 3) / 4;
    }
    compacted.edges_.reserve(edgeWords);
    for (const std::uint32_t index : order) {
        const Node& node = nodes_[index];
        compacted.nodes_.push_back(node);
        Node& copy = compacted.nodes_[toIndex(compacted.nodes_.size() - 1)];
        if (node.labelLength > kInlineLabel) compacted.setLabel(copy, {labelOf(node), node.labelLength});
        copy.firstEdge = copy.edgeCount = copy.edgeCapacity = 0;
        if (node.edgeCount == 0) continue;
        compacted.growEdgesTo(copy, node.edgeCount);
        copy.edgeCount = node.edgeCount;
        std::uint32_t* children = &compacted.edges_[copy.firstEdge];
        for (std::size_t edge = 0; edge < node.edgeCount; ++edge)
            children[edge] = placeOf[childrenOf(node)[edge]];
        std::memcpy(children + copy.edgeCapacity, bytesOf(node), node.edgeCount);
    }
    for (std::size_t byte = 0; byte < rootChildren_.size(); ++byte) {
        compacted.rootChildren_[byte] = placeOf[rootChildren_[byte]];
    }
    *this = std::move(compacted);
}

std::uint32_t FormTrie::addNode(const Node& node) {
    const std::uint32_t index = toIndex(nodes_.size());
    nodes_.push_back(node);
    return index;
}

void FormTrie::addEdge(std::uint32_t parent, unsigned char byte, std::uint32_t child) {
    Node& node = nodes_[parent];
    if (node.edgeCount == node.edgeCapacity) growEdges(node);

    std::uint32_t* children = &edges_[node.firstEdge];
    auto* bytes = reinterpret_cast<unsigned char*>(children + node.edgeCapacity);
    std::size_t edge = node.edgeCount++;
    for (; edge > 0 && bytes[edge - 1] > byte; --edge) {
        bytes[edge] = bytes[edge - 1];
        children[edge] = children[edge - 1];
    }
    bytes[edge] = byte;
    children[edge] = child;
    if (parent == kRoot) rootChildren_[byte] = child;
}

/// Moves the node's edges to twice the room at the end of the array. The room left behind is never
/// more than the room in use.
void FormTrie::growEdges(Node& node) { growEdgesTo(node, std::max(2, 2 * node.edgeCapacity)); }

void FormTrie::growEdgesTo(Node& node, std::size_t room) {
    const auto capacity = static_cast<std::uint16_t>(room);
    const std::uint32_t first = toIndex(edges_.empty() ? 0 : edges_.size() - kBlockSlack);
    const std::size_t wordsForBytes = (capacity + sizeof(std::uint32_t) - 1) / sizeof(std::uint32_t);
    edges_.resize(first + capacity + wordsForBytes + kBlockSlack);
    std::copy_n(childrenOf(node), node.edgeCount, &edges_[first]);
    std::memcpy(&edges_[first + capacity], bytesOf(node), node.edgeCount);
    node.firstEdge = first;
    node.edgeCapacity = capacity;
}

MatchedElem* FormTrie::Walk::step() {
    while (!stack_.empty()) {
        Visit& visit = stack_.back();
        const Node& node = trie_.nodes_[visit.node];
        if (visit.stepsTaken > node.edgeCount) {
            stack_.pop_back();
            continue;
        }

        // A node has one place for its own element, followed by one for each edge.
        const std::uint32_t place = reverse_ ? node.edgeCount - visit.stepsTaken : visit.stepsTaken;
        ++visit.stepsTaken;
        if (place > 0) {
            stack_.push_back({trie_.childrenOf(node)[place - 1], 0});
        } else if (node.element != nullptr) {
            return node.element;
        }
    }
    return nullptr;
}

}  // namespace OVEX
