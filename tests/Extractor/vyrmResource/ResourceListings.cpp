/*
 * Turns what a resource answers into lists of strings, one line for each item, in the order its
 * iterators give them. Most listings pass a newly created iterator to listed, which walks it,
 * describes the items with a lambda and deletes it. The term listings go through termsOf, which
 * picks types by id and calls a getter on them, while listOf calls a getter of the resource
 * itself. Both of these hand over a list that already holds a stale entry, so a getter that only
 * appends shows up in the result.
 */
#include "ResourceListings.h"

#include <sstream>

#include "common/strings/Strings.h"

namespace OVEX::test {
namespace {

// Streams the parts one after another into one string, so numbers, characters and strings mix
// freely: text(3, ' ', "x") gives "3 x".
template <class... Parts>
std::string text(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

// Uses up the iterator, which listed deletes. The leading blank belongs to the result, so callers
// append it straight to a name: values a and b give " [a,b]".
template <class Iterator>
std::string bracketed(Iterator* values) {
    return " [" + join(listed(values, [](const auto& value) { return text(value); }), ",") + "]";
}

const auto nameAndValue = [](const auto* item) { return item->getName() + '=' + item->getValue(); };

Lines termsOf(const IVyrmResource& resource, int typeId,
              void (IVyrmResourceType::*getter)(std::vector<VyrmResourceTypeTerm>&) const) {
    // If no type has the id, no getter runs and this entry stays in the result, which sets an
    // unknown id apart from a type without terms.
    std::vector<VyrmResourceTypeTerm> terms{VyrmResourceTypeTerm("stale")};
    // This walk does not go through listed, so the iterator needs an owner here.
    const std::unique_ptr<IVyrmResourceTypeIterator> types{resource.createTypeIterator()};
    while (types->hasMore()) {
        const IVyrmResourceType* const type = types->next();
        // The walk goes on after a match, so for a repeated id the getter is called again on the
        // same list.
        if (type->getId() == typeId) (type->*getter)(terms);
    }
    Lines lines;
    for (const auto& term : terms)
        lines.push_back(text(term.term, ' ', term.inflect, ' ', static_cast<int>(term.anchor)));
    return lines;
}

}  // namespace

Lines listOf(const IVyrmResource& resource, ListGetter getter) {
    Lines list{"stale"};
    (resource.*getter)(list);
    return list;
}

Lines typesOf(const IVyrmResource& resource) {
    return listed(resource.createTypeIterator(), [](const IVyrmResourceType* type) {
        // Each flag brings its own blank, so a type without flags ends right after its name.
        return text(type->getId(), ' ', type->getCode(), ' ', type->getName(),
                    type->isUserDefined() ? " user" : "", type->isNonLing() ? " nonling" : "",
                    type->hasTerms() ? " terms" : "");
    });
}

Lines keywordsOf(const IVyrmResource& resource, int typeId) {
    return termsOf(resource, typeId, &IVyrmResourceType::getKeywordTerms);
}

Lines addedTermsOf(const IVyrmResource& resource, int typeId) {
    return termsOf(resource, typeId, &IVyrmResourceType::getAddedTerms);
}

Lines forcedTermsOf(const IVyrmResource& resource) {
    return listed(resource.createForcedTypeTermIterator(),
                  [](const auto* term) { return text(term->getTerm(), '=', term->getTypeId()); });
}

Lines entitiesOf(const IVyrmResource& resource) {
    return listed(resource.createNonLingEntityIterator(), [](const auto* entity) {
        return text(entity->getId(), ' ', entity->getCode(), ' ', entity->getName(), ' ', entity->getPoses());
    });
}

Lines regexpMacrosOf(const IVyrmResource& resource) {
    return listed(resource.createRegexpMacroIterator(), nameAndValue);
}

Lines regexpsOf(const IVyrmResource& resource, int language, const std::string& entity) {
    return listed(resource.createNonLingRegexpIterator(language, entity), nameAndValue);
}

Lines normalizationsOf(const IVyrmResource& resource, int language, const std::string& entity) {
    return listed(resource.createNonLingNormalizationIterator(language, entity),
                  [](const auto* line) { return line->getDefinition(); });
}

Lines variablesOf(const IVyrmResource& resource) {
    return listed(resource.createTlaVariablesIterator(), [](const auto* variable) {
        return variable->getName() + bracketed(variable->createWordsIterator()) +
               bracketed(variable->createTypesIterator());
    });
}

Lines macrosOf(const IVyrmResource& resource) {
    return listed(resource.createTlaMacrosIterator(),
                  [](const auto* macro) { return text(nameAndValue(macro), ' ', macro->getLanguage()); });
}

Lines setsOf(const IVyrmResource& resource) {
    // Every pattern opens two iterators of its own, and bracketed deletes both before the next
    // pattern is described.
    const auto describePattern = [](const IVyrmResourceTlaPattern* pattern) {
        return pattern->getSetName() + ' ' + nameAndValue(pattern) +
               bracketed(pattern->createOutputsIterator()) + bracketed(pattern->createOutputDicsIterator());
    };
    return listed(resource.createTlaSetsIterator(), [&](const auto* set) {
        return set->getName() + ": " + join(listed(set->createPatternsIterator(), describePattern), "; ");
    });
}

}  // namespace OVEX::test
