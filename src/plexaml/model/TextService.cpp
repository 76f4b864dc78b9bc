// A text service, with its parameters, reports and definitions.

#include "plexaml/TextService.h"

#include "plexaml/model/ListMerges.h"
#include "plexaml/model/TypeRenumbering.h"

namespace OVEX {

// Assigns into the existing object instead of replacing it, so pointers to the parameter stay
// valid. The definitions and reports below do the same.
void Parameter_::merge(boost::shared_ptr<Parameter_> other) { *this = *other; }

void Def_::merge(boost::shared_ptr<Def_> other) { *this = *other; }

void Report_::merge(boost::shared_ptr<Report_> other) { *this = *other; }

boost::shared_ptr<Parameter_> ParameterContainer_::addParameter(const std::string& name,
                                                                const std::string& value) {
    return parameters.emplace_back(boost::make_shared<Parameter_>(name, value));
}

boost::shared_ptr<Parameter_> ParameterContainer_::addParameter(const std::string& name, int value) {
    return parameters.emplace_back(boost::make_shared<Parameter_>(name, value));
}

// Takes the other's name as well, so where mergeView matched two names apart from case, the
// incoming spelling wins.
void ParameterContainer_::merge(boost::shared_ptr<ParameterContainer_> other) {
    setName(other->getName());
    mergeByName(parameters, other->parameters);
}

void defGroup_::merge(boost::shared_ptr<defGroup_> other, const IdMap& typeIdRemap) {
    // Without this, clearing the definitions below would empty the other's list too.
    if (other.get() == this) return;
    setName(other->getName());
    setRole(other->getRole());
    language_ = other->language_;
    boolOp_ = other->boolOp_;
    ordered_ = other->ordered_;
    // Replaced outright, so these ids need no renumbering. Only the nested groups, which still
    // carry old ids, do.
    typeIds = other->typeIds;

    TypeRenumbering(typeIdRemap).apply(defGroups);
    mergeDefGroups(defGroups, other->defGroups);

    // Definitions that the other group lacks must not survive, so the merge starts from an empty
    // list.
    defs.clear();
    mergeByName(defs, other->defs);
}

boost::shared_ptr<ParameterContainer_> TextService_::addParameter(const std::string& name) {
    return parameterContainers.emplace_back(boost::make_shared<ParameterContainer_>(name));
}

void TextService_::merge(boost::shared_ptr<TextService_> other, IdMap& typeIdRemap) {
    if (other.get() == this) return;
    setName(other->getName());
    // Comes first because it fills typeIdRemap, which the renumbering needs. If a type goes from 3
    // to 7 here, groups of type 3 have to become 7 before they can meet the other's groups of type
    // 7.
    mergeTypeContainers(typeContainers, other->typeContainers, typeIdRemap);
    // The other's groups have the new ids already, so they must join after this step.
    TypeRenumbering(typeIdRemap).apply(*this);
    mergeLexGroups(lexGroups, other->lexGroups);
    mergeDefGroups(defGroups, other->defGroups);
    mergeByName(parameterContainers, other->parameterContainers);
    mergeByName(reports, other->reports);
}

}  // namespace OVEX
