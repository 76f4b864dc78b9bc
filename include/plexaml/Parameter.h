#pragma once

#include <string>
#include <vector>

#include "plexaml/Object.h"

namespace OVEX {

/// A named setting with one value or a list of them.
class OVEX_API Parameter_ : public Object_, public Serializable_, public Name_ {
public:
    Parameter_() : Object_(OBJ_PARAMETER) {}
    Parameter_(const std::string& name, const std::string& value)
        : Object_(OBJ_PARAMETER), Name_(name), values{value} {}
    Parameter_(const std::string& name, int value) : Parameter_(name, std::to_string(value)) {}

    /// Takes the other's name and values.
    void merge(boost::shared_ptr<Parameter_> other);

    void toXML(std::ostream& os, void* context) override;

    std::vector<std::string> values;
};

}  // namespace OVEX
