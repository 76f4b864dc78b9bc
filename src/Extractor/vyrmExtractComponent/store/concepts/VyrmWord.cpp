/*
 * Normalizes one word or makes its key by building a WordRules from the dictionary and the type
 * name for that single call.
 */
#include "vyrcore/VyrmWord.h"

#include "Extractor/vyrmExtractComponent/store/concepts/WordRules.h"

namespace OVEX {

void VyrmWord::computeNormalizedForm(VyrmDico& dico, std::string& out, bool typed, const char* typeName,
                                     int /*typeId*/) const {
    // WordRules takes the name as a string_view, so typeName must not be null.
    WordRules(dico, typeName).normalize(form_, out, typed);
}

void VyrmWord::computeKey(VyrmDico& dico, bool singleWord, int normalizedLength, bool nonLingType,
                          std::string& out, bool fuzzy, bool fuzzyFlag, const char* typeName,
                          int /*typeId*/) const {
    WordRules(dico, typeName)
        .computeKey(form_, out, {singleWord, normalizedLength, nonLingType}, fuzzy, fuzzyFlag);
}

}  // namespace OVEX
