/*
 * Keeps part-of-speech patterns as a tree in which patterns with a common beginning share nodes. A
 * wildcard is resolved while a pattern is added, so the tree itself holds only concrete codes.
 */
#include "Extractor/vyrmExtractComponent/language/PosPatternSet.h"

#include <algorithm>

namespace OVEX {
namespace {

constexpr PartOfSpeech kUnknownOrNoun = 'm';
/// Each wildcard doubles the number of paths.
constexpr int kMostWildcards = 16;

}  // namespace

bool PosPatternSet::addPattern(std::string_view pattern) {
    // A refused pattern leaves the tree and the longest length untouched. The limit of 16
    // wildcards allows up to 65536 paths.
    if (pattern.empty() || std::count(pattern.begin(), pattern.end(), kUnknownOrNoun) > kMostWildcards)
        return false;
    longestPattern_ = std::max(longestPattern_, pattern.size());

    // Holds the end of each path so far: for "mm" it grows from 1 node to 2 and then 4.
    std::vector<PoSNode*> ends{&root_};
    for (const PartOfSpeech code : pattern) {
        std::vector<PoSNode*> longer;
        for (PoSNode* node : ends) {
            if (code == kUnknownOrNoun) {
                longer.push_back(findOrAddChild(*node, kPosUnknown));
                longer.push_back(findOrAddChild(*node, kPosNoun));
            } else {
                longer.push_back(findOrAddChild(*node, code));
            }
        }
        ends = std::move(longer);
    }
    for (PoSNode* node : ends) node->endsPattern_ = true;
    return true;
}

PoSNode* PosPatternSet::findOrAddChild(PoSNode& node, PartOfSpeech code) {
    for (const auto& [childCode, child] : node.children_) {
        if (childCode == code) return child;
    }
    return node.children_.emplace_back(code, &nodes_.emplace_back()).second;
}

void PosPatternSet::clear() {
    // The root's children point into nodes_, so both are emptied together.
    root_ = {};
    nodes_.clear();
    longestPattern_ = 0;
}

}  // namespace OVEX
