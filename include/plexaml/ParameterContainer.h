#pragma once

#include <string>

#include "plexaml/Object.h"
#include "plexaml/Parameter.h"

namespace OVEX {

/// A named set of parameters: of a text service, or a text model's view.
class OVEX_API ParameterContainer_ : public Object_, public Serializable_, public Name_ {
public:
    ParameterContainer_() : Object_(OBJ_PARAMETER_CONTAINER) {}
    explicit ParameterContainer_(const std::string& name) : Object_(OBJ_PARAMETER_CONTAINER), Name_(name) {}

    /// "view" is written as that element, anything else as "parameters".
    std::string& getElementName() { return elementName_; }
    const std::string& getElementName() const { return elementName_; }
    void setElementName(const std::string& elementName) { elementName_ = elementName; }

    /// Appends a parameter, even if there is one of that name already.
    boost::shared_ptr<Parameter_> addParameter(const std::string& name, const std::string& value);
    boost::shared_ptr<Parameter_> addParameter(const std::string& name, int value);

    /// Takes the other's name, merges parameters of the same name, case aside, and appends the others.
    void merge(boost::shared_ptr<ParameterContainer_> other);

    void toXML(std::ostream& os, void* context) override;

    SharedList<Parameter_> parameters;

private:
    std::string elementName_;
};

}  // namespace OVEX
