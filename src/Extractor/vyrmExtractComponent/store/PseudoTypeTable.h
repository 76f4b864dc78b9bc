#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "vyrcore/IVyrmPseudoTypesIterator.h"

namespace OVEX {

class IVyrmResource;

/// The pseudo types of one dictionary. Safe to use from many threads.
class PseudoTypeTable {
public:
    /// The id of the type of that name. A new type gets an id that neither the resource nor any
    /// other pseudo type of the process has.
    int findOrAdd(const std::string& name, const IVyrmResource& resource);
    /// Null when the id is not that of a pseudo type. The text lives as long as the table.
    const char* findName(int id) const;
    /// Over the types as they are now. The caller deletes it.
    IVyrmPseudoTypesIterator* createIterator() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, VyrmPseudoType> byName_;
    std::map<int, const VyrmPseudoType*> byId_;
    std::atomic<int> highestId_{0};  ///< lets most lookups do without the lock
};

}  // namespace OVEX
