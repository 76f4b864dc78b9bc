/*
 * Picks out the groups and concepts of a model that the loaders and the rule writer need, and
 * stops recursion that goes too deep.
 */
#include "quarbScore/model/ModelGroups.h"

#include "common/messages/Messages.h"
#include "common/strings/Strings.h"

namespace OVEX::qscore {

SharedList<lexGroup_> groupsOf(const PlexaML& model, const std::function<bool(const lexGroup_&)>& accept) {
    SharedList<lexGroup_> groups;
    if (!model.getTextModel()) return groups;
    for (const auto& group : model.getTextModel()->lexGroups) {
        if (accept(*group)) groups.push_back(group);
    }
    return groups;
}

SharedList<lexGroup_> leadTermGroups(const PlexaML& model) {
    return groupsOf(model, [](const lexGroup_& group) { return group.hasRole(kLeadTermsRole); });
}

SharedList<lexGroup_> taxonomyGroups(const PlexaML& model) {
    // The group must hold categories as well as carry the role, which is compared without regard
    // to case.
    return groupsOf(model, [](const lexGroup_& group) {
        return group.getGroupObjectType() == OBJ_CATEGORY && equalsNoCase(group.getRole(), kTaxonomyRole);
    });
}

boost::shared_ptr<Concept_> findConcept(PlexaML& model, int id) {
    // Null also when the object found is not a Concept_.
    return boost::dynamic_pointer_cast<Concept_>(model.findObjectByID(id, OBJ_CONCEPT));
}

void checkNesting(int depth) {
    constexpr int kMaxNesting = 1000;
    // Callers count from 1, so 1000 levels pass and the next one throws.
    if (depth > kMaxNesting) {
        throw engineError(kInvalidModelCode, kScoreManagerSource,
                          ": categories or rules are nested too deeply");
    }
}

}  // namespace OVEX::qscore
