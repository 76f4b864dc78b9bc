#pragma once

#include <string>
#include <vector>

#include "plexaml/Object.h"

namespace OVEX {

/// A named definition, such as a macro, a variable or an expression.
class OVEX_API Def_ : public Object_, public Serializable_, public Name_ {
public:
    Def_() : Object_(OBJ_DEF) {}
    Def_(const std::string& name, const std::string& value) : Object_(OBJ_DEF), Name_(name), values{value} {}

    /// Takes the other's name and values.
    void merge(boost::shared_ptr<Def_> other);

    void toXML(std::ostream& os, void* context) override;

    std::vector<std::string> values;
};

}  // namespace OVEX
