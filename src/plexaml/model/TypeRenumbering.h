#pragma once

#include <unordered_set>

#include "plexaml/TextService.h"

namespace OVEX {

/// Replaces `id` by what `map` gives for it. Returns whether the map knows the id.
inline bool renumber(int& id, const IdMap& map) {
    const auto entry = map.find(id);
    if (entry == map.end()) return false;
    id = entry->second;
    return true;
}

/// Gives groups the ids that their types got in a merge. A group is changed once however many lists share
/// it: with 3 becoming 7 and 7 becoming 9, a second pass would turn 3 into 9.
class TypeRenumbering {
public:
    /// The map must outlive this object.
    explicit TypeRenumbering(const IdMap& typeIdRemap) : typeIdRemap_(typeIdRemap) {}

    void apply(const TextService_& service);
    /// Includes the nested groups.
    void apply(const SharedList<defGroup_>& groups);

private:
    bool isDue(const Object_& group) { return !typeIdRemap_.empty() && done_.insert(&group).second; }

    const IdMap& typeIdRemap_;
    std::unordered_set<const Object_*> done_;
};

}  // namespace OVEX
