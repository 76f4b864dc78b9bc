// Merging a document, or one object, into a document.

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "plexaml/PlexaML.h"
#include "plexaml/model/ListMerges.h"
#include "plexaml/model/TypeRenumbering.h"

namespace OVEX {
namespace {

// A reset keeps what the engine writes into its default document: these settings and the abbreviations.
// Dropping them would lose at every load what was saved.
bool holdsSettings(const ParameterContainer_& container) {
    // Pointers spare a copy of each name, which a braced list of strings would make.
    for (const std::string* name :
         {&PlexaMLDef::_PARAMETERS_NAME_DOCUMENT_SETTINGS_STR,
          &PlexaMLDef::_PARAMETERS_NAME_EXTRACT_SETTINGS_STR,
          &PlexaMLDef::_PARAMETERS_NAME_GROUP_SETTINGS_STR, &PlexaMLDef::_PARAMETERS_NAME_INDEX_SETTINGS_STR,
          &PlexaMLDef::_PARAMETERS_NAME_DOCPROCESSOR_SETTINGS_STR,
          &PlexaMLDef::_PARAMETERS_NAME_TRANSLATION_SETTINGS_STR,
          &PlexaMLDef::_PARAMETERS_NAME_LANGIDENTIFIERINI_STR,
          &PlexaMLDef::_PARAMETERS_NAME_LANGIDENTIFIERCONF_STR}) {
        if (equalsNoCase(container.getName(), *name)) return true;
    }
    return false;
}

bool holdsAbbreviations(const boost::shared_ptr<lexGroup_>& group) {
    return group->hasRole(PlexaMLDef::_PARAM_LEXGROUP_ROLE_ABBREVIATION);
}

/// Spares what an earlier merge left shared with `other`: emptying that would empty `other` too.
void dropExtractorResources(const SharedList<TextService_>& services, const PlexaML& other) {
    // Both kinds are collected because either can be shared alone: a service that is not in
    // `other` may still hold a parameter container that is.
    ObjectList ofOther;
    other.getObjects(OBJ_TEXTSERVICE | OBJ_PARAMETER_CONTAINER, ofOther);
    // Compares pointers, not content: a container that merely looks like one of `other` is not
    // shared.
    const auto isShared = [&](const auto& object) {
        return std::find(ofOther.begin(), ofOther.end(), object) != ofOther.end();
    };

    for (const auto& service : services) {
        if (!equalsNoCase(service->getName(), PlexaMLDef::_TEXTSERVICE_NAME_EXTRACTOR_STR) ||
            isShared(service))
            continue;
        service->defGroups.clear();
        std::erase_if(service->lexGroups, std::not_fn(holdsAbbreviations));
        service->reports.clear();
        service->typeContainers.clear();
        for (const auto& container : service->parameterContainers) {
            // The container itself stays, emptied, so an incoming one of the same name is merged
            // into it.
            if (!holdsSettings(*container) && !isShared(container)) container->parameters.clear();
        }
    }
}

void mergeTypeContainer(PlexaML& document, const boost::shared_ptr<TypeContainer_>& container,
                        ObjectType owner, IdMap& typeIdRemap) {
    // Any owner but a text service means the document's own list. For services, the same container
    // goes to each of them, so those without a matching one end up sharing it.
    if (owner != OBJ_TEXTSERVICE) {
        mergeTypeContainers(document.typeContainers, {container}, typeIdRemap);
        return;
    }
    for (const auto& service : document.textServices)
        mergeTypeContainers(service->typeContainers, {container}, typeIdRemap);
}

// Without the text model or text score that `owner` names, nothing is merged, and no such part is
// created to take the group.
void mergeLexGroup(PlexaML& document, const boost::shared_ptr<lexGroup_>& group, ObjectType owner) {
    if (owner == OBJ_TEXTMODEL && document.getTextModel()) {
        mergeLexGroups(document.getTextModel()->lexGroups, {group});
    } else if (owner == OBJ_TEXTSCORE && document.getTextScore()) {
        mergeLexGroups(document.getTextScore()->lexGroups, {group});
    } else if (owner == OBJ_TEXTSERVICE) {
        for (const auto& service : document.textServices) mergeLexGroups(service->lexGroups, {group});
    }
}

void mergeDefGroup(PlexaML& document, const boost::shared_ptr<defGroup_>& group, IdMap& typeIdRemap) {
    TypeRenumbering renumbering(typeIdRemap);
    // The services get their new type ids first, because defGroupKey() includes those ids. The
    // remap is then emptied, as applying it again would treat new ids as old ones.
    for (const auto& service : document.textServices) renumbering.apply(*service);
    typeIdRemap.clear();
    for (const auto& service : document.textServices) mergeDefGroups(service->defGroups, {group});
}

void mergeReport(PlexaML& document, const boost::shared_ptr<Report_>& report) {
    for (const auto& service : document.textServices) mergeByName(service->reports, {report});
}

void mergeParameters(PlexaML& document, const boost::shared_ptr<ParameterContainer_>& container,
                     ObjectType owner) {
    if (owner == OBJ_TEXTMODEL && document.getTextModel()) {
        document.getTextModel()->mergeView(container);
    } else if (owner == OBJ_TEXTSERVICE) {
        for (const auto& service : document.textServices)
            mergeByName(service->parameterContainers, {container});
    }
}

}  // namespace

void PlexaML::merge(const PlexaML& other, bool reset) {
    // With reset, a merge with itself would clear the very type containers that it is about to
    // take in.
    if (&other == this) return;
    setIdMapOutOfDate();
    takeHeader(other);
    mergePart(textModel_, other.textModel_);
    mergePart(textScore_, other.textScore_);
    // Comes before the merges below, which then append into emptied lists instead of joining old
    // content. Text model and text score are merged above and are not affected by a reset.
    if (reset) {
        typeContainers.clear();
        dropExtractorResources(textServices, other);
    }
    // Has to come before the services: this call is given typeIdRemap_ to record changed type ids,
    // and mergeTextServices() applies it and clears it.
    mergeTypeContainers(typeContainers, other.typeContainers, typeIdRemap_);
    mergeTextServices(other.textServices);
}

// Takes each value as it is, so an empty one in `other` replaces a filled one here.
void PlexaML::takeHeader(const PlexaML& other) {
    applicationName_ = other.applicationName_;
    applicationVersion_ = other.applicationVersion_;
    copyright_ = other.copyright_;
    createdBy_ = other.createdBy_;
    language_ = other.language_;
    locale_ = other.locale_;
    projectName_ = other.projectName_;
    sessionID_ = other.sessionID_;
    debug_ = other.debug_;
    sessionHost_ = other.sessionHost_;
    sessionPort_ = other.sessionPort_;
    statusPort_ = other.statusPort_;
    sessionUser_ = other.sessionUser_;
    sessionPassword_ = other.sessionPassword_;
    extracted_ = other.extracted_;
}

// Every service that was here before is renumbered exactly once, and that uses the remap up: kept for the
// next merge, it would renumber the new ids as if they were old ones.
void PlexaML::mergeTextServices(const SharedList<TextService_>& services) {
    std::unordered_set<const TextService_*> withOldIds;
    for (const auto& service : textServices) withOldIds.insert(service.get());
    // A service that is incoming too belongs to the other document as well, so its ids are left
    // alone.
    for (const auto& service : services) withOldIds.erase(service.get());

    // Service names are compared exactly, case included, unlike the names in mergeByName().
    const auto exactName = [](const TextService_& service) { return service.getName(); };
    mergeByKey(textServices, services, exactName, [&](TextService_& existing, const auto& other) {
        IdMap nothingPending;
        // erase() returns 1 only the first time. If two incoming services are both named "x", the
        // first merge into the existing "x" gets the remap and the second an empty map, so its ids
        // are not renumbered twice.
        existing.merge(other, withOldIds.erase(&existing) > 0 ? typeIdRemap_ : nothingPending);
    });

    TypeRenumbering renumbering(typeIdRemap_);
    // What is left in the set had no incoming partner and still has its old ids.
    for (const TextService_* service : withOldIds) renumbering.apply(*service);
    typeIdRemap_.clear();
}

// `owner` tells which part of the document receives the object, and matters only for type
// containers, lex groups and parameter containers. A null object changes nothing.
void PlexaML::merge(const boost::shared_ptr<Object_>& object, ObjectType owner) {
    if (!object) return;
    using boost::static_pointer_cast;
    // The static casts are unchecked, so they rely on getObjectType() agreeing with the real class
    // of the object.
    switch (object->getObjectType()) {
        case OBJ_TEXTMODEL: mergePart(textModel_, static_pointer_cast<TextModel_>(object)); break;
        case OBJ_TEXTSCORE: mergePart(textScore_, static_pointer_cast<TextScore_>(object)); break;
        case OBJ_TEXTSERVICE: mergeTextServices({static_pointer_cast<TextService_>(object)}); break;
        case OBJ_TYPE_CONTAINER:
            // The remap is not applied here. It stays pending in typeIdRemap_ until a def group, a
            // text service or a whole document is merged.
            mergeTypeContainer(*this, static_pointer_cast<TypeContainer_>(object), owner, typeIdRemap_);
            break;
        case OBJ_LEXGROUP: mergeLexGroup(*this, static_pointer_cast<lexGroup_>(object), owner); break;
        case OBJ_DEFGROUP: mergeDefGroup(*this, static_pointer_cast<defGroup_>(object), typeIdRemap_); break;
        case OBJ_REPORT: mergeReport(*this, static_pointer_cast<Report_>(object)); break;
        case OBJ_PARAMETER_CONTAINER:
            mergeParameters(*this, static_pointer_cast<ParameterContainer_>(object), owner);
            break;
        default: return;
    }
    // Reached for the handled kinds, even if no part took the object; the default case returns
    // earlier and leaves the indexes in place.
    setIdMapOutOfDate();
}

}  // namespace OVEX
