#include "Extractor/vyrmDocumentProcessor/WildcardTermContainer.h"

#include <algorithm>

namespace OVEX {

void WildcardTermContainer::insert(std::string_view word, std::unique_ptr<IContainerElem> element) {
    WildcardTermContainerNode* node = this;
    for (const unsigned char byte : word) {
        auto edge = std::partition_point(node->edges.begin(), node->edges.end(),
                                         [byte](const Edge& candidate) { return candidate.byte < byte; });
        if (edge == node->edges.end() || edge->byte != byte) {
            edge = node->edges.insert(edge, {byte, &nodes_.emplace_back()});
        }
        node = edge->child;
    }
    node->value = std::move(element);
}

}  // namespace OVEX
