#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plexaml/TextService.h"

namespace OVEX {

class PlexaML;

/// The first object of a model list that `fits`, or null.
template <class T, class Predicate>
T* findFirst(const SharedList<T>& objects, Predicate fits) {
    const auto found = std::ranges::find_if(objects, [&fits](const auto& object) { return fits(*object); });
    return found == objects.end() ? nullptr : found->get();
}

template <class T>
T* findByName(const SharedList<T>& objects, const std::string& name) {
    return findFirst(objects, [&name](const T& object) { return object.getName() == name; });
}

template <class T>
T* findByRole(const SharedList<T>& objects, const std::string& role) {
    return findFirst(objects, [&role](const T& object) { return object.hasRole(role); });
}

/// A document's first EXTRACTOR service, with its term groups indexed by role and type. A document
/// without one reads like an empty service.
class ExtractorService {
public:
    explicit ExtractorService(const PlexaML& document);

    /// The first of that name, or null.
    ParameterContainer_* findParameterContainer(const std::string& setName) const;
    Parameter_* findParameter(const std::string& setName, const std::string& name) const;
    /// The parameter's first value; `absent` when it is missing or has no value.
    const std::string& firstValue(const std::string& setName, const std::string& name,
                                  const std::string& absent) const;
    /// Every value of the parameter; none when it is missing.
    std::vector<std::string> values(const std::string& setName, const std::string& name) const;

    /// The groups of a role in document order, whatever their language; kNoId stands for every type.
    const SharedList<lexGroup_>& lexGroups(const std::string& role, int typeId = kNoId) const;
    const SharedList<defGroup_>& defGroups() const { return service_->defGroups; }

private:
    boost::shared_ptr<TextService_> service_;
    std::map<std::pair<std::string, int>, SharedList<lexGroup_>> lexGroups_;
};

}  // namespace OVEX
