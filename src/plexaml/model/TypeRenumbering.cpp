/*
 * Rewrites the type ids of a service's lexGroups and, level by level, of its defGroups; ids that
 * the map lacks stay, and an empty map leaves every group untouched.
 */
#include "plexaml/model/TypeRenumbering.h"

namespace OVEX {

void TypeRenumbering::apply(const TextService_& service) {
    for (const auto& group : service.lexGroups) {
        int type = group->getType();
        if (isDue(*group) && renumber(type, typeIdRemap_)) group->setType(type);
    }
    apply(service.defGroups);
}

void TypeRenumbering::apply(const SharedList<defGroup_>& groups) {
    for (const auto& group : groups) {
        if (!isDue(*group)) continue;
        for (int& id : group->typeIds) renumber(id, typeIdRemap_);
        apply(group->defGroups);
    }
}

}  // namespace OVEX
