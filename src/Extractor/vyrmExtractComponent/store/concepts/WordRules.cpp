/*
 * Turns a word into its stem or typed normal form and, for a fuzzy key, passes that form on to the
 * fuzzy key builder. computeKey does both steps, while computeKeyOfNormalForm does only the
 * second, for a caller that has the normal form already. Both give the same key as long as the
 * form was normalized with the same fuzzy value.
 */
#include "Extractor/vyrmExtractComponent/store/concepts/WordRules.h"

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

WordRules::WordRules(VyrmDico& dico, std::string_view typeName) : WordRules(*dico.getProject(), typeName) {}

// The members refer to the project's objects and to the caller's type name, so these must outlive
// the rules.
WordRules::WordRules(IProjectServices& project, std::string_view typeName)
    : wordSets(project.getLanguageWordSets()),
      fuzzyKeys(project.getFuzzyKeyBuilder()),
      language(project.getResource()->getLanguage()),
      typeName(typeName) {}

void WordRules::normalize(std::string_view word, std::string& out, bool typed) const {
    if (typed) {
        wordSets.normalizeWord(word, out, language, typeName, true);
    } else {
        wordSets.stemWord(language, word, out);
    }
}

void WordRules::computeKey(std::string_view word, std::string& out, const Term& term, bool fuzzy,
                           bool fuzzyFlag) const {
    if (term.nonLingType && word == "-") {
        out = word;
        return;
    }
    normalize(word, out, fuzzy);
    computeKeyOfNormalForm(word, out, term, fuzzy, fuzzyFlag);
}

void WordRules::computeKeyOfNormalForm(std::string_view word, std::string& normalForm, const Term& term,
                                       bool fuzzy, bool fuzzyFlag) const {
    // Tested here too, since a caller may enter with a form that is ready; the hyphen then
    // replaces whatever normalizing made of it.
    if (term.nonLingType && word == "-") {
        normalForm = word;
        return;
    }
    // A date or an amount that is spelled a little differently is another date or amount.
    if (fuzzy && !normalForm.empty() && (!term.nonLingType || typeName == "Organization")) {
        fuzzyKeys.turnIntoKey(normalForm, term.singleWord, term.normalizedLength, fuzzyFlag);
    }
}

}  // namespace OVEX
