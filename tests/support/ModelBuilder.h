/*
 * Builds a text model in memory for tests and opens it as a resource. The methods add parameters,
 * terms, types and definition groups to the model or its one service, and most return a reference
 * to the new piece so that a test can refine it. Call open() once the model is complete, since it
 * loads the model as it stands then.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Extractor/vyrmResource/ResourceFactory.h"
#include "Extractor/vyrmResource/model/ExtractorService.h"
#include "plexaml/PlexaML.h"
#include "support/RecordingCallback.h"
#include "support/TempFolder.h"

namespace OVEX::test {

/// A text model with an EXTRACTOR service, built piece by piece.
struct ModelBuilder {
    using Values = std::vector<std::string>;
    using Defs = std::vector<std::pair<std::string, Values>>;

    void parameter(const std::string& set, const std::string& name, const Values& values) {
        // Parameters of one set share a container, so a second call with the same set name adds to
        // the first one's.
        ParameterContainer_* container = findByName(service.parameterContainers, set);
        if (!container) container = service.addParameter(set).get();
        container->addParameter(name, "")->values = values;
    }

    lexGroup_& terms(const std::string& role, const Values& forms, eLang language = kEnglish,
                     int type = kNoId) {
        // The vector holds shared pointers, so this reference stays valid when later groups make
        // the vector grow.
        lexGroup_& group = *service.lexGroups.emplace_back(
            boost::make_shared<lexGroup_>(language, "", role, false, false, OBJ_TERM, type));
        for (const std::string& form : forms) term(group, form);
        return group;
    }

    static Term_& term(lexGroup_& group, const std::string& form, std::int16_t inflect = kNoInflection,
                       TypeAnchor anchor = TypeAnchor::NONE) {
        const auto added = boost::make_shared<Term_>(form, inflect, anchor, 1, kNoId, 1, kNoId);
        group.elements.push_back(added);
        return *added;
    }

    TypeContainer_& types(const std::string& role = {}, bool userDefined = false) {
        return *model.typeContainers.emplace_back(
            boost::make_shared<TypeContainer_>(kEnglish, role, userDefined));
    }

    static Type_& type(TypeContainer_& container, int id, const std::string& code, const std::string& name,
                       std::int16_t inflect = kNoInflection, TypeAnchor anchor = TypeAnchor::NONE) {
        return *container.types.emplace_back(boost::make_shared<Type_>(name, code, "", inflect, anchor, id));
    }

    /// Adds a definition group to the service or to another group.
    template <class Parent>
    static defGroup_& group(Parent& parent, const std::string& role, const std::string& name = {},
                            const Defs& defs = {}, eLang language = kEnglish) {
        // The parent may be the service or a group returned earlier, as both have defGroups;
        // passing a returned group nests the new one inside it.
        defGroup_& added = *parent.defGroups.emplace_back(
            boost::make_shared<defGroup_>(language, name, role, BoolOp::OR, false));
        for (const auto& [defName, values] : defs)
            added.defs.emplace_back(boost::make_shared<Def_>(defName, ""))->values = values;
        return added;
    }

    // The resource is given the address of this builder's callback and the path of its folder, so
    // keep the builder for as long as the resource is in use.
    std::unique_ptr<IVyrmResource> open() {
        auto resource = createResource(&callback, kTextModelResource);
        resource->load(model, folder.path());
        return resource;
    }

    PlexaML model;
    // Refers into `model`, so it must be declared after it: members are initialised in the order
    // of declaration.
    TextService_& service = *model.addTextService("EXTRACTOR");
    TempFolder folder;
    RecordingCallback callback;
};

}  // namespace OVEX::test
