/*
 * Gives each pseudo type name of a dictionary one numeric id and finds the name again from the id.
 * Two maps under one mutex serve the two directions: the one by name owns the types, the one by id
 * points into it.
 */
#include "Extractor/vyrmExtractComponent/store/PseudoTypeTable.h"

#include <vector>

#include "vyrcore/IVyrmResource.h"
#include "vyrcore/TypeIds.h"

namespace OVEX {
namespace {

class VyrmPseudoTypesIteratorImp final : public IVyrmPseudoTypesIterator {
public:
    // Copies the types, so names added later neither show up here nor disturb the walk. The
    // pointers from next() die with the iterator.
    explicit VyrmPseudoTypesIteratorImp(const std::map<std::string, VyrmPseudoType>& byName) {
        for (const auto& [name, type] : byName) types_.push_back(type);
    }

    bool hasMore() override { return position_ < types_.size(); }
    VyrmPseudoType* next() override { return hasMore() ? &types_[position_++] : nullptr; }

private:
    std::vector<VyrmPseudoType> types_;
    std::size_t position_ = 0;
};

int takePseudoTypeId(const IVyrmResource& resource) {
    // Shared by all tables of the process, hence atomic: each table locks only its own mutex.
    static std::atomic<int> nextId{kFirstPseudoTypeId};
    int id = nextId++;
    while (resource.isValidTypeId(id)) id = nextId++;
    return id;
}

}  // namespace

int PseudoTypeTable::findOrAdd(const std::string& name, const IVyrmResource& resource) {
    const std::lock_guard lock(mutex_);
    const auto [entry, added] = byName_.try_emplace(name);
    VyrmPseudoType& type = entry->second;
    if (added) {
        const int id = takePseudoTypeId(resource);
        type.init(id, name);
        byId_.emplace(id, &type);
        // The counter only rises and the lock is held, so the newest id is the highest.
        highestId_ = id;
    }
    return static_cast<int>(type.getId());
}

const char* PseudoTypeTable::findName(int id) const {
    if (id < kFirstPseudoTypeId || id > highestId_) return nullptr;
    const std::lock_guard lock(mutex_);
    const auto found = byId_.find(id);
    return found != byId_.end() ? found->second->getName().c_str() : nullptr;
}

IVyrmPseudoTypesIterator* PseudoTypeTable::createIterator() const {
    const std::lock_guard lock(mutex_);
    return new VyrmPseudoTypesIteratorImp(byName_);
}

}  // namespace OVEX
