#pragma once

// Merges of one list of model objects into another. Each incoming object is merged into the first object
// that the list held before with its key, or is appended. An appended object receives none of the later
// ones, at whatever depth (two incoming containers "p" and "P" fold into one, but the parameters that the
// first brought in receive none of the second's), and neither does an object that the incoming list holds
// itself: the incoming document stays as it was, and two of its objects whose keys meet ("tags" and "Tags")
// stay two. The list is indexed once, so the time is linear.
//
// The incoming list is taken by value: earlier merges leave documents sharing objects, so it may be the very
// list that is being changed.

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "common/strings/Strings.h"
#include "plexaml/TextService.h"

namespace OVEX {

/// The objects that the merge under way has appended, at every depth of it. Merges of nested lists run
/// inside the merge of the objects that hold them, so the outermost list merge keeps the record for the
/// thread, and the nested ones add to it.
class AppendedObjects {
public:
    AppendedObjects() : outermost_(current_ == nullptr) {
        if (outermost_) current_ = &appended_;
    }
    ~AppendedObjects() {
        if (outermost_) current_ = nullptr;
    }
    AppendedObjects(const AppendedObjects&) = delete;
    AppendedObjects& operator=(const AppendedObjects&) = delete;

    bool holds(const void* object) const { return current_->contains(object); }
    void add(const void* object) { current_->insert(object); }

private:
    inline static thread_local std::unordered_set<const void*>* current_ = nullptr;
    std::unordered_set<const void*> appended_;
    const bool outermost_;
};

/// Which objects of a list may receive incoming ones: those that it held before the merge began and that
/// are not incoming themselves. It also tells an incoming object that the list holds already, which is left
/// where it is.
template <class T>
class MergeTargets {
public:
    MergeTargets(const SharedList<T>& list, const SharedList<T>& incoming) {
        for (const auto& object : incoming) incoming_.insert(object.get());
        for (const auto& object : list) placed_.insert(object.get());
    }

    bool receives(const T& object) const { return !incoming_.contains(&object) && !appended_.holds(&object); }
    /// False for an object that is in the list already.
    bool place(const T& object) { return placed_.insert(&object).second; }
    /// Appends an incoming object, which from now on receives nothing in this merge.
    void append(SharedList<T>& list, boost::shared_ptr<T> object) {
        appended_.add(object.get());
        list.push_back(std::move(object));
    }

private:
    AppendedObjects appended_;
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
            targets.append(list, std::move(object));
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
