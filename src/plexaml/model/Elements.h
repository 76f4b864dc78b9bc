#pragma once

#include "plexaml/Object.h"

namespace OVEX {

/// Calls `visit` for each object of class T in a mixed list, without the copy that objectsOf() makes.
template <class T, class Visit>
void forEachOf(const ObjectList& objects, Visit visit) {
    for (const auto& object : objects) {
        if (auto* typed = dynamic_cast<T*>(object.get())) visit(*typed);
    }
}

}  // namespace OVEX
