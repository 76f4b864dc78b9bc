#include "Extractor/vyrmExtractComponent/store/language/PosPatternSet.h"

#include <algorithm>
#include <span>

namespace OVEX {
namespace {

constexpr PartOfSpeech kUnknownOrNoun = 'm';
constexpr PartOfSpeech kWildcardCodes[] = {kPosUnknown, kPosNoun};

}  // namespace

bool PosPatternSet::addPattern(std::string_view pattern) {
    if (pattern.empty() || std::count(pattern.begin(), pattern.end(), kUnknownOrNoun) > kMostWildcards)
        return false;

    const std::size_t nodeCount = nodes_.size();
    std::vector<PoSNode*> grown;
    std::vector<PoSNode*> ends{&root_};
    for (const PartOfSpeech code : pattern) {
        std::vector<PoSNode*> longer;
        const std::span<const PartOfSpeech> codes =
            code == kUnknownOrNoun ? std::span(kWildcardCodes) : std::span(&code, 1);
        for (PoSNode* node : ends) {
            for (const PartOfSpeech each : codes) {
                PoSNode* child = findOrAddChild(*node, each, grown);
                if (!child) {
                    // Children are only ever appended, so the newest go first.
                    for (auto parent = grown.rbegin(); parent != grown.rend(); ++parent)
                        (*parent)->children_.pop_back();
                    nodes_.resize(nodeCount);
                    return false;
                }
                longer.push_back(child);
            }
        }
        ends = std::move(longer);
    }
    for (PoSNode* node : ends) node->endsPattern_ = true;
    longestPattern_ = std::max(longestPattern_, pattern.size());
    return true;
}

PoSNode* PosPatternSet::findOrAddChild(PoSNode& node, PartOfSpeech code, std::vector<PoSNode*>& grown) {
    for (const auto& [childCode, child] : node.children_) {
        if (childCode == code) return child;
    }
    if (nodes_.size() == kMostNodes) return nullptr;
    grown.push_back(&node);
    return node.children_.emplace_back(code, &nodes_.emplace_back()).second;
}

void PosPatternSet::clear() {
    root_ = {};
    nodes_.clear();
    longestPattern_ = 0;
}

}  // namespace OVEX
