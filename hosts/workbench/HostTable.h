#pragma once

#include "nodes/VantoextHost.h"

namespace OVEX::hosts {

/// Turns a member function into an entry of a host table whose context is the object. No exception
/// reaches the node: it sees a failed call.
template <auto kMethod>
struct TableEntry;

template <typename Object, typename... Arguments, int (Object::*kMethod)(Arguments...)>
struct TableEntry<kMethod> {
    static int call(void* context, Arguments... arguments) {
        try {
            return (static_cast<Object*>(context)->*kMethod)(arguments...);
        } catch (...) {
            return kVantoextFailed;
        }
    }
};

template <auto kMethod>
constexpr auto kEntry = &TableEntry<kMethod>::call;

}  // namespace OVEX::hosts
