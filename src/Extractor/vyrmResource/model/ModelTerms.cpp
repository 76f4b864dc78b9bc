// The word lists and the types of a text model. A group may hold objects of any kind: only its terms count.
#include <climits>

#include "Extractor/vyrmResource/ResourceRecords.h"
#include "Extractor/vyrmResource/model/VyrmPlexaMLResource.h"

namespace OVEX {
namespace {

using Def = PlexaMLDef;

SharedList<Term_> termsOf(const lexGroup_& group) { return objectsOf<Term_>(group.elements); }

/// The terms of a group in which the first has a meaning of its own; none when that is no term.
SharedList<Term_> termsWithHead(const lexGroup_& group) {
    SharedList<Term_> terms = termsOf(group);
    // Compares the objects, not their texts. In a group {other, a, b} the term `a` would wrongly
    // pass for the head, so the whole group is dropped, while {a, other, b} keeps `a` and `b`. If
    // there is a term, the group has an element, so both front() calls are valid.
    if (!terms.empty() && terms.front() != group.elements.front()) terms.clear();
    return terms;
}

// Whether a type is non-linguistic or user-defined is a property of its container, which is why
// that is passed along. Every type described here is marked as having terms.
TypeDescription describe(const Type_& type, const TypeContainer_& container) {
    return {.id = type.getID(),
            .name = type.getName(),
            .code = type.getCode(),
            .color = type.getColor(),
            .poses = type.getPoses(),
            .isNonLing = container.hasRole(Def::_PARAM_TYPE_ROLE_NONLING),
            .isUserDefined = container.getUserDefined(),
            .hasTerms = true,
            .inflect = type.getInflect(),
            .anchor = type.getAnchor()};
}

/// Key types are numbered on from the highest id.
void addKeyTypes(const std::vector<std::string>& keys, std::vector<TypeDescription>& types) {
    // Starting at 0 makes the first key type number 1 when there are no other types.
    int highestId = 0;
    for (const TypeDescription& type : types) highestId = std::max(highestId, type.id);
    for (TypeDescription& type : findKeyTypes(keys, types)) {
        // Counting past INT_MAX would be undefined behaviour, so the key types that no longer fit
        // are left out.
        if (highestId == INT_MAX) return;
        type.id = ++highestId;
        // The id makes the name of a coded key type distinct: after a highest id of 12, a first
        // key type `key` gets the id 13 and the name `key_13`. One without a code keeps its plain
        // name but still uses up a number.
        if (!type.code.empty()) type.name += '_' + std::to_string(type.id);
        types.push_back(std::move(type));
    }
}

}  // namespace

// Joins the forms of all the groups into one list, group by group. A form that occurs twice is
// listed twice.
VyrmPlexaMLResource::List VyrmPlexaMLResource::getLexGroupTerms(const std::string& role) const {
    List forms;
    for (const lexGroup_* group : collectLexGroups(role)) {
        for (const auto& term : termsOf(*group)) forms.push_back(term->getForm());
    }
    return forms;
}

void VyrmPlexaMLResource::getUserAddedTerms(List& list) const {
    // The assignment replaces what the caller's list held, as clear() does in the methods that
    // build their lines themselves.
    list = getLexGroupTerms(Def::_PARAM_LEXGROUP_ROLE_USER_ADDED_TERMS);
}

void VyrmPlexaMLResource::getExcludedExtractTerms(List& list) const {
    list = getLexGroupTerms(Def::_PARAM_LEXGROUP_ROLE_EXCLUDED_EXTRACT_TERM);
}

void VyrmPlexaMLResource::getForcedExtractTerms(List& list) const {
    list = getLexGroupTerms(Def::_PARAM_LEXGROUP_ROLE_FORCED_EXTRACT_TERM);
}

void VyrmPlexaMLResource::getSubstitutionKeywords(List& list) const {
    list = getLexGroupTerms(Def::_PARAM_LEXGROUP_ROLE_SUBSTITUTION_KEYWORD);
}

void VyrmPlexaMLResource::getAbbreviations(List& list) const {
    list = getLexGroupTerms(Def::_PARAM_LEXGROUP_ROLE_ABBREVIATION);
}

void VyrmPlexaMLResource::getNormalizationTerms(List& list) const {
    list = getLexGroupTerms(Def::_PARAM_LEXGROUP_ROLE_NORMALIZATION_TERM);
}

void VyrmPlexaMLResource::getLanguageUserAddedTerms(List& list) const {
    list.clear();
    for (const lexGroup_* group : collectLexGroups(Def::_PARAM_LEXGROUP_ROLE_LANG_USER_ADDED_TERMS)) {
        for (const auto& term : termsWithHead(*group)) {
            // A line is form, parts of speech and a flag, parted by tabs. Only a positive
            // inflection gives 1: a value of 2 ends the line with 1, while 0 and -1 end it with 0.
            list.push_back(term->getForm() + '\t' + term->getPoses() +
                           (term->getInflect() > 0 ? "\t1" : "\t0"));
        }
    }
}

void VyrmPlexaMLResource::getSynonymTerms(List& list) const {
    list.clear();
    // Taken straight from the service and not through collectLexGroups, so the groups count
    // whatever their language.
    for (const auto& group : service_.lexGroups(Def::_PARAM_LEXGROUP_ROLE_SYNONYM_TERMS)) {
        const SharedList<Term_> terms = termsWithHead(*group);
        // Starts at 1 because term 0 is the head the others lead to: {a, b, c} gives `b`, tab, `a`
        // and then `c`, tab, `a`. A head alone gives nothing, and with no terms the body, and so
        // terms[0], is not reached.
        for (std::size_t i = 1; i < terms.size(); ++i)
            list.push_back(terms[i]->getForm() + '\t' + terms[0]->getForm());
    }
}

void VyrmPlexaMLResource::getFuzzyExcludeTerms(List& list) const {
    list.clear();
    for (const auto& group : service_.lexGroups(Def::_PARAM_LEXGROUP_ROLE_FUZZY_EXCLUDE_TERMS)) {
        const SharedList<Term_> terms = termsWithHead(*group);
        // Only the first two terms make the pair: {a, b, c} gives `a`, tab, `b`, with the head in
        // front, unlike in getSynonymTerms. A group with fewer terms is passed over.
        if (terms.size() > 1) list.push_back(terms[0]->getForm() + '\t' + terms[1]->getForm());
    }
}

// Works in two passes, since the ids of key types can be given only once the types of all
// containers are known.
std::vector<VyrmPlexaMLResourceType> VyrmPlexaMLResource::readTypes() const {
    std::vector<TypeDescription> descriptions;
    for (const auto& container : document_.typeContainers) {
        for (const auto& type : container->types) descriptions.push_back(describe(*type, *container));
    }
    // Key types belong to structured text only, and a document without any type container gets
    // none either.
    if (!document_.typeContainers.empty() && options_.documentType == kStructuredText) {
        addKeyTypes(processorList(Def::_PARAM_NAME_KEYS_STR), descriptions);
    }

    std::vector<VyrmPlexaMLResourceType> types;
    types.reserve(descriptions.size());
    // Each description is moved from just once. The type also receives this resource, which
    // getTypeTerms later asks for the term groups.
    for (TypeDescription& description : descriptions) types.emplace_back(std::move(description), *this);
    return types;
}

IVyrmResourceTypeIterator* VyrmPlexaMLResource::createTypeIterator() const {
    // types_ is not moved, as the local lists of the other create methods are, because later calls
    // need it again.
    return newIterator<IVyrmResourceTypeIterator>(types_);
}

IVyrmResourceForcedTypeTermIterator* VyrmPlexaMLResource::createForcedTypeTermIterator() const {
    std::vector<VyrmResourceForcedTypeTerm> terms;
    for (const lexGroup_* group : collectLexGroups(Def::_PARAM_LEXGROUP_ROLE_FORCED_TYPE_TERM)) {
        // The type is that of the group, so all its terms are forced to the same one.
        for (const auto& term : termsOf(*group)) terms.emplace_back(term->getForm(), group->getType());
    }
    return newIterator<IVyrmResourceForcedTypeTermIterator>(std::move(terms));
}

// The test sees the anchor after the fallbacks in getTypeTerms, so a term without an anchor, in a
// type without one, counts as ENT and is left out.
void VyrmPlexaMLResourceType::getKeywordTerms(std::vector<VyrmResourceTypeTerm>& terms) const {
    terms = getTypeTerms([](TypeAnchor anchor) { return anchor != TypeAnchor::ENT; });
}

void VyrmPlexaMLResourceType::getAddedTerms(std::vector<VyrmResourceTypeTerm>& terms) const {
    // Compares by the order of the enumerators, so reordering TypeAnchor changes which terms are
    // returned. ENT itself is included, in contrast to getKeywordTerms.
    terms = getTypeTerms(
        [](TypeAnchor anchor) { return anchor >= TypeAnchor::ENT && anchor <= TypeAnchor::ENT_A; });
}

// The filter is a plain function pointer, so the lambdas passed to it cannot capture anything.
std::vector<VyrmResourceTypeTerm> VyrmPlexaMLResourceType::getTypeTerms(bool (*wanted)(TypeAnchor)) const {
    // The type's own values are settled first, with ENT and 0 as the last resort, and then serve
    // as the fallback for each term.
    const TypeAnchor typeAnchor = getAnchor() == TypeAnchor::NONE ? TypeAnchor::ENT : getAnchor();
    const int typeInflect = getInflect() == kNoInflection ? 0 : getInflect();

    std::vector<VyrmResourceTypeTerm> terms;
    for (const lexGroup_* group : resource_->collectLexGroups(Def::_PARAM_LEXGROUP_ROLE_TYPE_TERM, getId())) {
        for (const auto& term : termsOf(*group)) {
            // The term's own setting comes first, then the type's. A term without an anchor takes
            // on the anchor of its type, and one that has its own keeps it. Anchor and inflection
            // fall back separately.
            const TypeAnchor anchor = term->getAnchor() == TypeAnchor::NONE ? typeAnchor : term->getAnchor();
            const int inflect = term->getInflect() == kNoInflection ? typeInflect : term->getInflect();
            // The filter runs on the settled anchor; testing the term's raw one would let NONE
            // through in getKeywordTerms.
            if (wanted(anchor)) terms.emplace_back(term->getForm(), inflect, anchor);
        }
    }
    return terms;
}

}  // namespace OVEX
