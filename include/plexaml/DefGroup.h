#pragma once

#include <string>
#include <vector>

#include "common/eLang.h"
#include "plexaml/Def.h"
#include "plexaml/Object.h"

namespace OVEX {

/// A group of definitions, with a role that says what they define.
class OVEX_API defGroup_ : public Object_, public Serializable_, public Name_, public Role_ {
public:
    defGroup_() : Object_(OBJ_DEFGROUP) {}
    defGroup_(eLang language, const std::string& name, const std::string& role, BoolOp boolOp, bool ordered)
        : Object_(OBJ_DEFGROUP),
          Name_(name),
          Role_(role),
          language_(language),
          boolOp_(boolOp),
          ordered_(ordered) {}

    eLang getLanguage() const { return language_; }
    void setLanguage(eLang language) { language_ = language; }
    BoolOp getBoolOp() const { return boolOp_; }
    void setBoolOp(BoolOp boolOp) { boolOp_ = boolOp; }
    bool getOrdered() const { return ordered_; }
    void setOrdered(bool ordered) { ordered_ = ordered; }

    /// Takes the other's attributes, type ids and definitions; of definitions with the same name the last
    /// stands in the place of the first. The nested groups are renumbered once, then merged with the other's.
    void merge(boost::shared_ptr<defGroup_> other, const IdMap& typeIdRemap);

    void toXML(std::ostream& os, void* context) override;

    std::vector<int> typeIds;
    SharedList<Def_> defs;
    SharedList<defGroup_> defGroups;

private:
    eLang language_ = kEnglish;
    BoolOp boolOp_ = BoolOp::OR;
    bool ordered_ = false;
};

}  // namespace OVEX
