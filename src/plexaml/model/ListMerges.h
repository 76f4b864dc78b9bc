#pragma once

// Merges of one list of model objects into another. Each incoming object is merged into the first object
// that the list held before with its key, or is appended. An appended object receives none of the later
// ones, and neither does an object that the incoming list holds itself: the incoming document stays as it
// was, and two of its objects whose keys meet ("tags" and "Tags") stay two. The list is indexed once, so the
// time is linear.
//
// The incoming list is taken by value: earlier merges leave documents sharing objects, so it may be the very
// list that is being changed.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/Strings.h"
#include "plexaml/TextService.h"

namespace OVEX {

/// Which objects of a list may receive incoming ones: those that it held before and that are not incoming
/// themselves. It also tells an incoming object that the list holds already, which is left where it is.
template <class T>
class MergeTargets {
public:
    MergeTargets(const SharedList<T>& list, const SharedList<T>& incoming) {
        for (const auto& object : incoming) incoming_.insert(object.get());
        for (const auto& object : list) placed_.insert(object.get());
    }

    bool receives(const T& object) const { return !incoming_.contains(&object); }
    /// False for an object that is in the list already.
    bool place(const T& object) { return placed_.insert(&object).second; }

private:
    std::unordered_set<const T*> incoming_;
    std::unordered_set<const T*> placed_;
};

/// `merge(existing, incoming)` must not change the key of `existing`.
template <class T, class KeyOf, class Merge>
void mergeByKey(SharedList<T>& list, SharedList<T> incoming, KeyOf keyOf, Merge merge) {
    if (incoming.empty()) return;
    MergeTargets targets(list, incoming);
    std::unordered_map<std::string, T*> firstWithKey(list.size());
    for (const auto& object : list) {
        if (targets.receives(*object)) firstWithKey.try_emplace(keyOf(*object), object.get());
    }
    for (auto& object : incoming) {
        if (!targets.place(*object)) continue;
        if (const auto match = firstWithKey.find(keyOf(*object)); match != firstWithKey.end()) {
            merge(*match->second, object);
        } else {
            list.push_back(std::move(object));
        }
    }
}

inline std::string nameKey(const Name_& object) { return toLowerCopy(object.getName()); }

template <class T>
void mergeByName(SharedList<T>& list, SharedList<T> incoming) {
    mergeByKey(list, std::move(incoming), nameKey,
               [](T& existing, const auto& other) { existing.merge(other); });
}

void mergeLexGroups(SharedList<lexGroup_>& list, SharedList<lexGroup_> incoming);
void mergeDefGroups(SharedList<defGroup_>& list, SharedList<defGroup_> incoming);
void mergeTypeContainers(SharedList<TypeContainer_>& list, SharedList<TypeContainer_> incoming,
                         IdMap& typeIdRemap);

/// Merges a part of which there is at most one: a missing part becomes the incoming one, shared.
template <class T>
void mergePart(boost::shared_ptr<T>& part, const boost::shared_ptr<T>& incoming) {
    if (!part) {
        part = incoming;
    } else if (incoming && incoming != part) {
        part->merge(incoming);
    }
}

}  // namespace OVEX
