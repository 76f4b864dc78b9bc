/*
 * Collects types that keys mention but the known list lacks, in the order of first mention.
 */
#include "Extractor/vyrmResource/VyrmResourceType.h"

#include <set>

#include "common/strings/StructuredText.h"

namespace OVEX {

std::vector<TypeDescription> findKeyTypes(const std::vector<std::string>& keys,
                                          const std::vector<TypeDescription>& known) {
    std::set<std::string> codes;
    std::set<std::string> names;
    for (const TypeDescription& type : known) {
        codes.insert(type.code);
        names.insert(type.name);
    }

    std::vector<TypeDescription> found;
    for (const std::string& reference : splitColonFields(keys, names)) {
        const bool isCode = reference.size() == 1;
        // insert() both tests and records the reference, so a second mention is dropped as well.
        // With code "P" known, the references P, X, X give one type, X.
        if (reference.empty() || !(isCode ? codes : names).insert(reference).second) continue;
        found.push_back({.name = reference, .code = isCode ? reference : "", .isUserDefined = true});
    }
    return found;
}

}  // namespace OVEX
