#pragma once

#include <string>

#include "plexaml/DefGroup.h"
#include "plexaml/LexGroup.h"
#include "plexaml/Object.h"
#include "plexaml/ParameterContainer.h"
#include "plexaml/Report.h"
#include "plexaml/TypeContainer.h"

namespace OVEX {

/// The settings, resources and reports of one processing service.
class OVEX_API TextService_ : public Object_, public Serializable_, public Name_ {
public:
    TextService_() : Object_(OBJ_TEXTSERVICE) {}
    explicit TextService_(const std::string& name) : Object_(OBJ_TEXTSERVICE), Name_(name) {}

    /// Appends an empty parameter container, even if there is one of that name already.
    boost::shared_ptr<ParameterContainer_> addParameter(const std::string& name);

    /// Merges the types first, which adds to `typeIdRemap`; then renumbers this service's groups through
    /// it, once; then merges the other lists (see the list merges of PlexaMLUtil).
    void merge(boost::shared_ptr<TextService_> other, IdMap& typeIdRemap);

    void toXML(std::ostream& os, void* context) override;

    SharedList<ParameterContainer_> parameterContainers;
    SharedList<TypeContainer_> typeContainers;
    SharedList<defGroup_> defGroups;
    SharedList<lexGroup_> lexGroups;
    SharedList<Report_> reports;
};

}  // namespace OVEX
