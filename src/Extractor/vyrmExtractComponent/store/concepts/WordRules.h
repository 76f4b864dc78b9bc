#pragma once

#include <string>
#include <string_view>

namespace OVEX {

class FuzzyKeyBuilder;
class IProjectServices;
class LanguageWordSets;
class VyrmDico;

/// How the words of a concept are normalized and keyed, with all that this takes from the project
/// looked up once.
struct WordRules {
    /// What a word's key needs to know of the concept that holds it.
    struct Term {
        bool singleWord = false;
        int normalizedLength = 0;
        bool nonLingType = false;
    };

    WordRules(VyrmDico& dico, std::string_view typeName);
    WordRules(IProjectServices& project, std::string_view typeName);

    /// The stem or, when `typed`, the normal form for the type.
    void normalize(std::string_view word, std::string& out, bool typed) const;
    void computeKey(std::string_view word, std::string& out, const Term& term, bool fuzzy,
                    bool fuzzyFlag) const;
    /// computeKey for a word whose `normalForm` normalize(word, normalForm, fuzzy) gave already.
    void computeKeyOfNormalForm(std::string_view word, std::string& normalForm, const Term& term, bool fuzzy,
                                bool fuzzyFlag) const;

    LanguageWordSets& wordSets;
    const FuzzyKeyBuilder& fuzzyKeys;
    int language;
    std::string_view typeName;
};

}  // namespace OVEX
