#pragma once

#include <string>

#include "common/eLang.h"
#include "plexaml/Object.h"
#include "plexaml/Type.h"

namespace OVEX {

/// The types of one language and role.
class OVEX_API TypeContainer_ : public Object_, public Serializable_, public Role_ {
public:
    TypeContainer_() : Object_(OBJ_TYPE_CONTAINER) {}
    TypeContainer_(eLang language, const std::string& role, bool userDefined)
        : Object_(OBJ_TYPE_CONTAINER), Role_(role), language_(language), userDefined_(userDefined) {}

    eLang getLanguage() const { return language_; }
    void setLanguage(eLang language) { language_ = language; }
    bool getUserDefined() const { return userDefined_; }
    void setUserDefined(bool userDefined) { userDefined_ = userDefined; }

    /// Merges types of the same name, case aside, and appends the others. A type that changes its id on
    /// the way is recorded in `typeIdRemap`, unless its old id is there already.
    void merge(boost::shared_ptr<TypeContainer_> other, IdMap& typeIdRemap);

    void toXML(std::ostream& os, void* context) override;

    SharedList<Type_> types;

private:
    eLang language_ = kEnglish;
    bool userDefined_ = false;
};

}  // namespace OVEX
