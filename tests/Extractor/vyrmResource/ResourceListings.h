// What a resource answers, as lines that a test can compare.
#pragma once

#include <string>
#include <vector>

#include "common/Iterators.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX::test {

using Lines = std::vector<std::string>;
using ListGetter = void (IVyrmResource::*)(Lines&) const;

/// One line for each item of an iterator, which is deleted.
template <class Iterator, class Describe>
Lines listed(Iterator* created, Describe describe) {
    Lines lines;
    forEach(created, [&](const auto& item) { lines.push_back(describe(item)); });
    return lines;
}

/// Hands the getter a list that is not empty, which it has to replace.
Lines listOf(const IVyrmResource& resource, ListGetter getter);

/// "id code name", then "user", "nonling" and "terms" where they apply.
Lines typesOf(const IVyrmResource& resource);
/// "term inflection anchor".
Lines keywordsOf(const IVyrmResource& resource, int typeId);
Lines addedTermsOf(const IVyrmResource& resource, int typeId);
/// "term=type".
Lines forcedTermsOf(const IVyrmResource& resource);
/// "id code name poses".
Lines entitiesOf(const IVyrmResource& resource);
/// "name=value".
Lines regexpMacrosOf(const IVyrmResource& resource);
Lines regexpsOf(const IVyrmResource& resource, int language, const std::string& entity);
Lines normalizationsOf(const IVyrmResource& resource, int language, const std::string& entity);
/// "name [words] [types]".
Lines variablesOf(const IVyrmResource& resource);
/// "name=value type".
Lines macrosOf(const IVyrmResource& resource);
/// "set: order name=value [outputs] [dictionaries]; ..."
Lines setsOf(const IVyrmResource& resource);

}  // namespace OVEX::test
