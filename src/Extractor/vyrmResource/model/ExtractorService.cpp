/*
 * Gives read access to one text service of a document. The constructor picks the service and
 * indexes its term groups once, and the lookups then answer from that state without changing it.
 * Parameter lookups go from container to parameter to values, take the first match of a name at
 * each step, and turn a missing link into null, the caller's fallback or an empty list.
 */
#include "Extractor/vyrmResource/model/ExtractorService.h"

#include "plexaml/PlexaML.h"

namespace OVEX {
namespace {

boost::shared_ptr<TextService_> findExtractorService(const PlexaML& document) {
    for (const auto& service : document.textServices) {
        if (service->getName() == PlexaMLDef::_TEXTSERVICE_NAME_EXTRACTOR_STR) return service;
    }
    // An empty service takes the place of a missing one, so the constructor and the lookups can
    // use service_ without a null check.
    return boost::make_shared<TextService_>();
}

}  // namespace

ExtractorService::ExtractorService(const PlexaML& document) : service_(findExtractorService(document)) {
    for (const auto& group : service_->lexGroups) {
        lexGroups_[{group->getRole(), kNoId}].push_back(group);
        // A typed group is filed twice, under its own type and under kNoId. The test keeps an
        // untyped group from entering the kNoId list twice.
        if (group->getType() != kNoId) lexGroups_[{group->getRole(), group->getType()}].push_back(group);
    }
}

ParameterContainer_* ExtractorService::findParameterContainer(const std::string& setName) const {
    return findByName(service_->parameterContainers, setName);
}

Parameter_* ExtractorService::findParameter(const std::string& setName, const std::string& name) const {
    const ParameterContainer_* const set = findParameterContainer(setName);
    return set ? findByName(set->parameters, name) : nullptr;
}

// The result refers into the service or to `absent` itself, so `absent` must live as long as the
// result is used.
const std::string& ExtractorService::firstValue(const std::string& setName, const std::string& name,
                                                const std::string& absent) const {
    const Parameter_* const parameter = findParameter(setName, name);
    return parameter && !parameter->values.empty() ? parameter->values.front() : absent;
}

std::vector<std::string> ExtractorService::values(const std::string& setName, const std::string& name) const {
    const Parameter_* const parameter = findParameter(setName, name);
    return parameter ? parameter->values : std::vector<std::string>();
}

const SharedList<lexGroup_>& ExtractorService::lexGroups(const std::string& role, int typeId) const {
    // One static empty list lets a miss return a reference that stays valid after the call.
    static const SharedList<lexGroup_> kNone;
    const auto found = lexGroups_.find({role, typeId});
    return found == lexGroups_.end() ? kNone : found->second;
}

}  // namespace OVEX
