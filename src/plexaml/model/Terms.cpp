// Terms, their relations and their types.

#include "plexaml/Term.h"
#include "plexaml/TermVector.h"
#include "plexaml/TypeContainer.h"
#include "plexaml/model/ListMerges.h"

namespace OVEX {

// The counts are replaced by the other's, but the used flag stays set once either side has it.
void Term_::merge(boost::shared_ptr<Term_> other) {
    used_ = used_ || other->used_;
    occurrences_ = other->occurrences_;
    documents_ = other->documents_;
    globalOccurrences_ = other->globalOccurrences_;
    globalDocuments_ = other->globalDocuments_;
}

void TermVector_::merge(boost::shared_ptr<TermVector_> other) { used_ = used_ || other->used_; }

void Type_::merge(boost::shared_ptr<Type_> other) {
    // Both flags must be read before the assignment below, which overwrites them with the other's
    // values.
    const bool used = used_ || other->used_;
    const bool xtr = xtr_;
    *this = *other;
    used_ = used;
    xtr_ = xtr;
}

void TypeContainer_::merge(boost::shared_ptr<TypeContainer_> other, IdMap& typeIdRemap) {
    language_ = other->language_;
    userDefined_ = other->userDefined_;
    setRole(other->getRole());
    mergeByKey(types, other->types, nameKey, [&](Type_& existing, const auto& type) {
        // Must come before the merge, which gives the existing type the other's id. If a type is 3
        // here and 7 in the other, 3 to 7 is recorded; after the merge the 3 would be lost.
        if (existing.getID() != type->getID()) typeIdRemap.try_emplace(existing.getID(), type->getID());
        existing.merge(type);
    });
}

}  // namespace OVEX
