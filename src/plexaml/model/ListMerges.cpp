/*
 * Decides which objects of two lists count as the same and merges the lists by that rule. Each
 * kind gets a text key built from its identifying fields, and mergeByKey() joins objects whose
 * keys are equal. Lex groups need their own loop, because several may share a key and the kind of
 * their content then picks the one that receives. The PlexaMLUtil methods run the same merges for
 * a single object.
 */
#include "plexaml/model/ListMerges.h"

#include <algorithm>
#include <set>
#include <vector>

#include "plexaml/PlexaMLDef.h"
#include "plexaml/PlexaMLUtil.h"
#include "plexaml/model/TypeRenumbering.h"

namespace OVEX {
namespace {

/// Starts a key with two texts, case aside. Their lengths keep any two pairs apart.
std::string textsKey(const std::string& first, const std::string& second) {
    // The pair "Ab", "c" gives "2 1 abc", while "a", "bc" gives "1 2 abc".
    return std::to_string(first.size()) + ' ' + std::to_string(second.size()) + ' ' +
           toLowerCopy(first + second);
}

void addToKey(std::string& key, int number) { key.append(" ").append(std::to_string(number)); }

std::string lexGroupKey(const lexGroup_& group) {
    std::string key = textsKey(group.getName(), group.getRole());
    addToKey(key, group.getType());
    addToKey(key, group.getLanguage());
    addToKey(key, group.getGroupObjectType());
    return key;
}

std::string defGroupKey(const defGroup_& group) {
    std::string key = textsKey(group.getName(), group.getRole());
    addToKey(key, group.getLanguage());
    // The set sorts the ids and drops repeats, so their order does not count, but the size is that
    // of the raw list: {5, 3} and {3, 5} both add " 2 3 5", {3, 5, 5} adds " 3 3 5".
    addToKey(key, static_cast<int>(group.typeIds.size()));
    for (const int id : std::set<int>(group.typeIds.begin(), group.typeIds.end())) addToKey(key, id);
    return key;
}

std::string typeContainerKey(const TypeContainer_& container) {
    std::string key = toLowerCopy(container.getRole());
    addToKey(key, container.getUserDefined() ? 1 : 0);
    return key;
}

/// Each group of these roles is a rule of its own, such as one set of synonyms, whatever its name.
bool isNeverMerged(const lexGroup_& group) {
    return group.hasRole(PlexaMLDef::_PARAM_LEXGROUP_ROLE_SYNONYM_TERMS) ||
           group.hasRole(PlexaMLDef::_PARAM_LEXGROUP_ROLE_FUZZY_EXCLUDE_TERMS) ||
           group.hasRole(PlexaMLDef::_PARAM_LEXGROUP_ROLE_FORCED_EXTRACT_TERM);
}

void mergeIntoFirstOfSameContent(const std::vector<lexGroup_*>& candidates,
                                 const boost::shared_ptr<lexGroup_>& group) {
    // An incoming group without elements empties the first candidate and is not itself appended.
    // front() is valid because a key enters the map together with its first group.
    if (group->elements.empty()) {
        candidates.front()->elements.clear();
        return;
    }
    // The first element stands for the content of the whole group. A candidate without elements
    // accepts content of any kind.
    const ObjectType content = group->elements.front()->getObjectType();
    const auto match =
        std::find_if(candidates.begin(), candidates.end(), [content](const lexGroup_* candidate) {
            return candidate->elements.empty() || candidate->elements.front()->getObjectType() == content;
        });
    if (match != candidates.end()) (*match)->merge(group);
}

}  // namespace

void mergeLexGroups(SharedList<lexGroup_>& list, SharedList<lexGroup_> incoming) {
    if (incoming.empty()) return;
    MergeTargets targets(list, incoming);
    std::unordered_map<std::string, std::vector<lexGroup_*>> groupsWithKey(list.size());
    for (const auto& group : list) {
        // Groups with one key stay in list order, which makes "first" in the helper above mean
        // first in the list.
        if (targets.receives(*group)) groupsWithKey[lexGroupKey(*group)].push_back(group.get());
    }
    for (auto& group : incoming) {
        if (!targets.place(*group)) continue;
        const auto candidates = groupsWithKey.find(lexGroupKey(*group));
        if (candidates == groupsWithKey.end() || isNeverMerged(*group)) {
            targets.append(list, std::move(group));
        } else {
            mergeIntoFirstOfSameContent(candidates->second, group);
        }
    }
}

void mergeDefGroups(SharedList<defGroup_>& list, SharedList<defGroup_> incoming) {
    // No type ids are pending here. A caller that has a remap applies it to the list beforehand.
    mergeByKey(list, std::move(incoming), defGroupKey,
               [](defGroup_& existing, const auto& other) { existing.merge(other, {}); });
}

void mergeTypeContainers(SharedList<TypeContainer_>& list, SharedList<TypeContainer_> incoming,
                         IdMap& typeIdRemap) {
    mergeByKey(list, std::move(incoming), typeContainerKey,
               [&](TypeContainer_& existing, const auto& other) { existing.merge(other, typeIdRemap); });
}

void PlexaMLUtil::testLexGroupMerge(boost::shared_ptr<lexGroup_> group, SharedList<lexGroup_>& list) {
    mergeLexGroups(list, {std::move(group)});
}

void PlexaMLUtil::testDefGroupMerge(boost::shared_ptr<defGroup_> group, SharedList<defGroup_>& list,
                                    const IdMap& typeIdRemap) {
    // Has to precede the merge, since type ids are part of the key: with 4 -> 9 in the remap, a
    // listed group with id 4 can meet an incoming one with id 9 only once it is renumbered.
    TypeRenumbering(typeIdRemap).apply(list);
    mergeDefGroups(list, {std::move(group)});
}

void PlexaMLUtil::testParameterContainerMerge(boost::shared_ptr<ParameterContainer_> container,
                                              SharedList<ParameterContainer_>& list) {
    mergeByName(list, {std::move(container)});
}

void PlexaMLUtil::testReportMerge(boost::shared_ptr<Report_> report, SharedList<Report_>& list) {
    mergeByName(list, {std::move(report)});
}

void PlexaMLUtil::testTypeContainerMerge(boost::shared_ptr<TypeContainer_> container,
                                         SharedList<TypeContainer_>& list, IdMap& typeIdRemap) {
    mergeTypeContainers(list, {std::move(container)}, typeIdRemap);
}

}  // namespace OVEX
