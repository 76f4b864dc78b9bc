// What a text model keeps in definition groups: extraction patterns, non-linguistic entities and text
// links. A group or a definition that lacks the value it stands for is passed over.
#include "Extractor/vyrmResource/ResourceRecords.h"
#include "Extractor/vyrmResource/model/VyrmPlexaMLResource.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

using Def = PlexaMLDef;

/// The consumers hand these texts to code that ends them at a zero byte.
std::string definitionText(const std::string& text) { return std::string(upToZero(text)); }

/// In these functions a group may be null, and then holds nothing.
std::vector<const defGroup_*> groupsIn(const defGroup_* parent, const std::string& role) {
    std::vector<const defGroup_*> groups;
    // Null gives an empty list, so a caller can pass on the result of a failed lookup and simply
    // loop over nothing.
    if (!parent) return groups;
    for (const auto& group : parent->defGroups) {
        // Only direct children are tested. The raw pointers stay owned by the parent's list and
        // must not be used after it is gone.
        if (group->hasRole(role)) groups.push_back(group.get());
    }
    return groups;
}

// Only direct children are searched and the first with the role wins. A null parent gives null, so
// lookups can be chained without a check between them.
const defGroup_* firstGroupIn(const defGroup_* parent, const std::string& role) {
    return parent ? findByRole(parent->defGroups, role) : nullptr;
}

/// Appends a record of the name and the first value of each definition.
template <class Record, class... More>
void addNamedValues(const defGroup_* group, std::vector<Record>& records, More... more) {
    if (!group) return;
    for (const auto& def : group->defs) {
        // front() needs at least one value, and further values are ignored: a definition `a` with
        // the values `x` and `y` gives the one record (a, x). The extra arguments are passed on as
        // they are, not moved, because the next record needs them again.
        if (!def->values.empty())
            records.emplace_back(definitionText(def->getName()), definitionText(def->values.front()),
                                 more...);
    }
}

/// A record for each value of the first definition of that name.
template <class Record>
std::vector<Record> valuesOf(const defGroup_* group, const std::string& name) {
    std::vector<Record> records;
    // Later definitions of the same name are not merged in: with `a` = {x, y} followed by `a` =
    // {z}, the records are x and y.
    if (const Def_* const def = group ? findByName(group->defs, name) : nullptr) {
        for (const std::string& value : def->values) records.emplace_back(definitionText(value));
    }
    return records;
}

/// In a pattern, the last definition of a name holds.
std::vector<std::string> lastValues(const defGroup_& pattern, const std::string& name) {
    // Walking from the back meets the last definition first. It wins even when it has no values:
    // `a` = {x} followed by an `a` without values gives an empty list, not {x}.
    for (auto def = pattern.defs.rbegin(); def != pattern.defs.rend(); ++def) {
        if ((*def)->getName() == name) return (*def)->values;
    }
    return {};
}

// Gives one output for each value, in the same order and blank ones included, so an index still
// means the same value as in the definition.
std::vector<std::string> outputsOf(const defGroup_& pattern, const std::string& name) {
    std::vector<std::string> outputs;
    for (const std::string& value : lastValues(pattern, name)) outputs.emplace_back(trimWhitespace(value));
    return outputs;
}

// Builds the patterns of one set from its direct child groups, in document order. Each part is
// looked up by name through lastValues, so within a pattern only the order of repeated definitions
// matters.
std::vector<VyrmResourceTlaPatternImp> patternsOf(const defGroup_* set) {
    std::vector<VyrmResourceTlaPatternImp> patterns;
    for (const defGroup_* pattern : groupsIn(set, Def::_PARAM_DEFGROUP_ROLE_PATTERN_STR)) {
        const std::vector<std::string> value = lastValues(*pattern, Def::_PARAM_DEF_ROLE_PATTERN_VALUE_STR);
        const std::vector<std::string> order = lastValues(*pattern, Def::_PARAM_DEF_ROLE_PATTERN_ORDER_STR);
        // The pattern value is the one part that must exist, since front() is called on it below.
        // A missing order becomes an empty string and missing outputs become empty lists. A value
        // that is present but blank still passes.
        if (value.empty()) continue;
        patterns.emplace_back(pattern->getName(), value.front(), order.empty() ? "" : order.front(),
                              outputsOf(*pattern, Def::_PARAM_DEF_ROLE_PATTERN_OUTPUT_STR),
                              outputsOf(*pattern, Def::_PARAM_DEF_ROLE_PATTERN_OUTPUTDIC_STR));
    }
    return patterns;
}

}  // namespace

void VyrmPlexaMLResource::getDynamicPosPatterns(List& list) const {
    // Cleared before the lookup, so that a model without the group leaves the caller with an empty
    // list and not with its old content.
    list.clear();
    const defGroup_* const group = findDefGroup(Def::_PARAM_DEFGROUP_ROLE_DYNAMIC_POS_PATTERNS_STR);
    if (!group) return;
    // The values of all definitions run together into one flat list. The names of the definitions
    // are dropped, and one without values adds nothing.
    for (const auto& def : group->defs) list.insert(list.end(), def->values.begin(), def->values.end());
}

// Takes the types of the first container with the non-linguistic role; a later container with that
// role is not looked at. Without such a container the iterator is built over an empty list.
IVyrmResourceNonLingEntityIterator* VyrmPlexaMLResource::createNonLingEntityIterator() const {
    std::vector<VyrmResourceNonLingEntity> entities;
    if (const TypeContainer_* const container =
            findByRole(document_.typeContainers, Def::_PARAM_TYPE_ROLE_NONLING)) {
        for (const auto& type : container->types) {
            entities.emplace_back(type->getName(), type->getID(), type->getCode(), type->getPoses());
        }
    }
    return newIterator<IVyrmResourceNonLingEntityIterator>(std::move(entities));
}

IVyrmResourceRegexpMacroIterator* VyrmPlexaMLResource::createRegexpMacroIterator() const {
    const defGroup_* const entities = findDefGroup(Def::_PARAM_DEFGROUP_ROLE_NONLINGUISTIC_ENTITIES_STR);
    std::vector<VyrmResourceRegexpMacroImp> macros;
    // Goes two levels down, to the entities group and then to its first macro group. Either may be
    // missing: firstGroupIn and addNamedValues both accept null, and the list then stays empty.
    addNamedValues(firstGroupIn(entities, Def::_PARAM_DEFGROUP_ROLE_NONLINGUISTIC_MACRO_STR), macros);
    return newIterator<IVyrmResourceRegexpMacroIterator>(std::move(macros));
}

IVyrmResourceNonLingRegexpIterator* VyrmPlexaMLResource::createNonLingRegexpIterator(
    int language, const std::string& entityName) const {
    const defGroup_* const entities = findDefGroup(Def::_PARAM_DEFGROUP_ROLE_NONLINGUISTIC_ENTITIES_STR);
    std::vector<VyrmResourceNonLingRegexpImp> settings;
    for (const defGroup_* group : groupsIn(entities, Def::_PARAM_DEFGROUP_ROLE_NONLINGUISTIC_REGEXP_STR)) {
        // Name and language must both match; there is no fallback to a group of another language.
        if (group->getName() != entityName || group->getLanguage() != language) continue;
        addNamedValues(group, settings);
        // The first match ends the search even if none of its definitions has a value, so a second
        // group for the same name and language is not merged in.
        break;
    }
    return newIterator<IVyrmResourceNonLingRegexpIterator>(std::move(settings));
}

// The language plays no part in the choice: the entity name alone picks the definition, and each
// of its values becomes one record.
IVyrmResourceNonLingNormalizationIterator* VyrmPlexaMLResource::createNonLingNormalizationIterator(
    int /*language*/, const std::string& entityName) const {
    const defGroup_* const group = findDefGroup(Def::_PARAM_LEXGROUP_ROLE_NONLING_NORM);
    return newIterator<IVyrmResourceNonLingNormalizationIterator>(
        valuesOf<VyrmResourceNonLingNormalizationImp>(group, entityName));
}

// The name selects one definition inside the group, and each of its values becomes one record. An
// unknown name gives an empty list.
IVyrmResourceNttDataIterator* VyrmPlexaMLResource::createNttDataIterator(const std::string& name) const {
    const defGroup_* const group = findDefGroup(Def::_PARAM_DEFGROUP_ROLE_NTTDATA_STR);
    return newIterator<IVyrmResourceNttDataIterator>(valuesOf<VyrmResourceNttDataImp>(group, name));
}

IVyrmResourceTlaVariablesIterator* VyrmPlexaMLResource::createTlaVariablesIterator() const {
    const defGroup_* const textLinks = findDefGroup(Def::_PARAM_DEFGROUP_ROLE_TLA_STR);
    std::vector<VyrmResourceTlaVariableImp> variables;
    for (const defGroup_* group : groupsIn(textLinks, Def::_PARAM_DEFGROUP_ROLE_TLA_VARIABLE_STR)) {
        if (group->defs.empty()) continue;
        // Only the first definition of a group is read. It gives the variable its name and all its
        // values, while the type ids come from the group around it.
        variables.emplace_back(group->defs.front()->getName(), group->defs.front()->values, group->typeIds);
    }
    return newIterator<IVyrmResourceTlaVariablesIterator>(std::move(variables));
}

IVyrmResourceTlaMacrosIterator* VyrmPlexaMLResource::createTlaMacrosIterator() const {
    const defGroup_* const textLinks = findDefGroup(Def::_PARAM_DEFGROUP_ROLE_TLA_STR);
    std::vector<VyrmResourceTlaMacroImp> macros;
    for (const defGroup_* group : groupsIn(textLinks, Def::_PARAM_DEFGROUP_ROLE_TLA_MACRO_STR)) {
        // The macros of a group are tied to a type only when the group lists exactly one: the ids
        // {7} give 7, while {} and {7, 9} both give kNoTypeId.
        addNamedValues(group, macros, group->typeIds.size() == 1 ? group->typeIds.front() : kNoTypeId);
    }
    return newIterator<IVyrmResourceTlaMacrosIterator>(std::move(macros));
}

IVyrmResourceTlaSetsIterator* VyrmPlexaMLResource::createTlaSetsIterator() const {
    const defGroup_* const textLinks = findDefGroup(Def::_PARAM_DEFGROUP_ROLE_TLA_STR);
    const defGroup_* const allSets = firstGroupIn(textLinks, Def::_PARAM_DEFGROUP_ROLE_PATTERN_SETS_STR);
    const std::string& wanted =
        service_.firstValue(Def::_PARAMETERS_NAME_INDEX_SETTINGS_STR, Def::_PARAM_NAME_APPLY_TLA_SETNAME,
                            Def::_DEFAULT_PARAM_VAL_APPLY_TLA_SETNAME);
    std::vector<VyrmResourceTlaSetImp> sets;
    for (const defGroup_* set : groupsIn(allSets, Def::_PARAM_DEFGROUP_ROLE_PATTERN_SET_STR)) {
        // An empty setting selects every set. Otherwise all sets of exactly that name are kept:
        // with the sets A, B, A and the setting A, both A sets come out in document order. A name
        // that matches nothing gives an empty list.
        if (wanted.empty() || set->getName() == wanted) sets.emplace_back(set->getName(), patternsOf(set));
    }
    return newIterator<IVyrmResourceTlaSetsIterator>(std::move(sets));
}

}  // namespace OVEX
