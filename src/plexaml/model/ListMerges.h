#pragma once

// Merges of one list of model objects into another. Each incoming object is merged into the first object of
// the list that has its key, or is appended and may then receive later ones. The list is indexed once, so
// the time is linear.
//
// The incoming list is taken by value: earlier merges leave documents sharing objects, so it may be the very
// list that is being changed.

#include <string>
#include <unordered_map>
#include <utility>

#include "common/Strings.h"
#include "plexaml/TextService.h"

namespace OVEX {

/// `merge(existing, incoming)` must not change the key of `existing`.
template <class T, class KeyOf, class Merge>
void mergeByKey(SharedList<T>& list, SharedList<T> incoming, KeyOf keyOf, Merge merge) {
    if (incoming.empty()) return;
    std::unordered_map<std::string, T*> firstWithKey(list.size() + incoming.size());
    for (const auto& object : list) firstWithKey.try_emplace(keyOf(*object), object.get());
    for (auto& object : incoming) {
        const auto [entry, isNew] = firstWithKey.try_emplace(keyOf(*object), object.get());
        if (isNew) {
            list.push_back(std::move(object));
        } else if (entry->second != object.get()) {
            merge(*entry->second, object);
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
