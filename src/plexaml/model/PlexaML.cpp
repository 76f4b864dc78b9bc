// The document's lookups and checks. Collecting, merging, reading and writing have files of their own.

#include "plexaml/PlexaML.h"

#include <algorithm>

#include "common/encoding/EncodingConverter.h"
#include "common/strings/Strings.h"
#include "plexaml/PlexaMLUtil.h"
#include "plexaml/model/Elements.h"

namespace OVEX {
namespace {

// Kinds are single bits, so a mask can ask for several in one walk of the document. This one
// covers the kinds that findObjectByID() can find; an object of another kind never enters its map.
constexpr int kKindsWithId = OBJ_TERM | OBJ_CONCEPT | OBJ_TYPE | OBJ_CONCEPT_VECTOR | OBJ_TERM_VECTOR |
                             OBJ_CLUSTER | OBJ_CATEGORY | OBJ_DOCUMENT | OBJ_DESCRIPTOR_CONTAINER;
constexpr int kKindsWithName = OBJ_CONCEPT | OBJ_TYPE | OBJ_CLUSTER | OBJ_CATEGORY | OBJ_LEXGROUP |
                               OBJ_TEXTSERVICE | OBJ_PARAMETER | OBJ_REPORT | OBJ_DEF | OBJ_DEFGROUP |
                               OBJ_PARAMETER_CONTAINER;
constexpr int kKindsWithRole = OBJ_LEXGROUP | OBJ_INDEX | OBJ_DEFGROUP | OBJ_TYPE_CONTAINER;

using ObjectLookup = std::unordered_map<std::string, ObjectList>;

ObjectList objectsOfKinds(const PlexaML& document, int mask) {
    ObjectList objects;
    document.getObjects(mask, objects);
    return objects;
}

/// Files the objects of some kinds under the text that their base class Base holds.
template <class Base>
ObjectLookup indexBy(const std::string& (Base::*textOf)() const, const PlexaML& document, int mask) {
    ObjectLookup lookup;
    for (const auto& object : objectsOfKinds(document, mask)) {
        // A view that was read from XML has a kind of its own, and is left out.
        if ((object->getObjectType() & mask) == 0) continue;
        // The text is used as it stands, so lookups are case-sensitive, unlike the merges by name:
        // "Tags" and "tags" get separate entries. Objects under one text keep the order of
        // getObjects().
        if (const auto* base = dynamic_cast<const Base*>(object.get()))
            lookup[(base->*textOf)()].push_back(object);
    }
    return lookup;
}

// One entry can mix kinds, such as a concept and a type with the same name, so the kind is checked
// here. Matches are added behind what the caller's list already holds.
void appendFound(const ObjectLookup& lookup, const std::string& key, ObjectType kind, ObjectList& objects) {
    const auto entry = lookup.find(key);
    if (entry == lookup.end()) return;
    for (const auto& object : entry->second) {
        if (object->getObjectType() == kind) objects.push_back(object);
    }
}

// Returns a set of bits: 0 without a model, and one bit for each role under which at least one
// category passes the check. Groups of another object type are not looked at, whatever their role.
int categoryGroupsPassing(const TextModel_* model, bool (Category_::*check)() const) {
    if (model == nullptr) return 0;
    int bits = 0;
    for (const auto& group : model->lexGroups) {
        if (group->getGroupObjectType() != OBJ_CATEGORY) continue;
        const auto categories = objectsOf<Category_>(group->elements);
        const auto passes = [check](const auto& category) { return (*category.*check)(); };
        if (std::none_of(categories.begin(), categories.end(), passes)) continue;
        if (equalsNoCase(group->getRole(), kViewRole)) bits |= PlexaML::kInViewGroup;
        if (equalsNoCase(group->getRole(), kTaxonomyRole)) bits |= PlexaML::kInTaxonomyGroup;
    }
    return bits;
}

}  // namespace

PlexaML::PlexaML() : toEncoding_(readDefaultEncoding()) {}

boost::shared_ptr<TextService_> PlexaML::addTextService(const std::string& name) {
    return textServices.emplace_back(boost::make_shared<TextService_>(name));
}

boost::shared_ptr<Object_> PlexaML::findObjectByID(const std::string& id) {
    // The map is built on the first lookup and kept until setIdMapOutOfDate(). A flag tells
    // whether it is built, so a document without any ids is not walked again at each call.
    if (!idMapUpToDate_) {
        const auto objects = objectsOf<RefObject_>(objectsOfKinds(*this, kKindsWithId));
        idMap_.reserve(objects.size());
        std::string text;
        for (const auto& object : objects) {
            // The key is made from kind and number together, and findObjectByID(int, ObjectType)
            // builds its key with the same function, so the two lookups share one map.
            PlexaMLUtil::setIDToString(object->getObjectType(), object->getID(), text);
            // try_emplace() keeps the object that came first, which is why the order of
            // getObjects() decides between two with one key.
            idMap_.try_emplace(text, object);
        }
        idMapUpToDate_ = true;
    }
    const auto entry = idMap_.find(id);
    return entry == idMap_.end() ? nullptr : entry->second;
}

boost::shared_ptr<Object_> PlexaML::findObjectByID(int id, ObjectType kind) {
    std::string text;
    PlexaMLUtil::setIDToString(kind, id, text);
    return findObjectByID(text);
}

void PlexaML::findObjectsByName(const std::string& name, ObjectType kind, ObjectList& objects) {
    if (nameIndex_.empty()) nameIndex_ = indexBy<Name_>(&Name_::getName, *this, kKindsWithName);
    appendFound(nameIndex_, name, kind, objects);
}

void PlexaML::findObjectsByRole(const std::string& role, ObjectType kind, ObjectList& objects) {
    if (roleIndex_.empty()) roleIndex_ = indexBy<Role_>(&Role_::getRole, *this, kKindsWithRole);
    appendFound(roleIndex_, role, kind, objects);
}

void PlexaML::getParamValues(const std::string& name, std::vector<std::string>& values) {
    if (paramValueIndex_.empty()) {
        forEachOf<Parameter_>(objectsOfKinds(*this, OBJ_PARAMETER), [this](const Parameter_& parameter) {
            // Values of all parameters with one name are gathered under it, in document order: "a"
            // with {1, 2} and a later "a" with {3} give 1, 2, 3. A parameter without values leaves
            // no entry.
            for (const auto& value : parameter.values) paramValueIndex_[parameter.getName()].push_back(value);
        });
    }
    const auto entry = paramValueIndex_.find(name);
    if (entry != paramValueIndex_.end())
        values.insert(values.end(), entry->second.begin(), entry->second.end());
}

// Has to run whenever the document's objects, or their ids, names, roles or parameter values,
// change. The indexes hold shared pointers and copied texts, so they would go on returning removed
// objects and old values.
void PlexaML::setIdMapOutOfDate() {
    idMapUpToDate_ = false;
    idMap_.clear();
    nameIndex_.clear();
    roleIndex_.clear();
    paramValueIndex_.clear();
}

void PlexaML::getTypesMap(std::map<int, std::string>& names) const {
    for (const auto& container : typeContainers) {
        // The first container that has an id supplies its name, and an entry that the caller's map
        // already holds is left as it is.
        for (const auto& type : container->types) names.try_emplace(type->getID(), type->getName());
    }
}

ModelType PlexaML::getModelType() const {
    if (!textModel_) return ModelType::NO_TAXONOMY;
    // The first group with the taxonomy role decides alone, as both branches below return. Its
    // prop is looked at before its origin, so the origin counts only for "boolean", in any case.
    for (const auto& group : textModel_->lexGroups) {
        if (!equalsNoCase(group->getRole(), kTaxonomyRole)) continue;
        if (!equalsNoCase(group->getProp(), "boolean")) return ModelType::OTHER;
        return equalsNoCase(group->getOrigin(), PlexaMLDef::_VAL_E_CREATE_CATEGORIES_BY_docFrequency_STR)
                   ? ModelType::BOOLEAN_BY_DOC_FREQUENCY
                   : ModelType::BOOLEAN;
    }
    return ModelType::NO_TAXONOMY;
}

int PlexaML::checkForStringDescriptors() const {
    return categoryGroupsPassing(textModel_.get(), &Category_::checkForStringDescriptors);
}

int PlexaML::checkForTLADescriptors() const {
    return categoryGroupsPassing(textModel_.get(), &Category_::checkForTLADescriptors);
}

bool PlexaML::checkForTLAPatterns() {
    // The tests go from cheap to costly: a member, then the parameter index, then the role index,
    // either of which may first need a walk of the document. The text "jp" has to match exactly.
    if (language_ == kJapanese) return true;
    std::vector<std::string> languages;
    getParamValues(PlexaMLDef::_PARAM_NAME_LANGUAGE_STR, languages);
    if (std::find(languages.begin(), languages.end(), "jp") != languages.end()) return true;
    ObjectList groups;
    findObjectsByRole(PlexaMLDef::_PARAM_DEFGROUP_ROLE_TLA_STR, OBJ_DEFGROUP, groups);
    return !groups.empty();
}

}  // namespace OVEX
