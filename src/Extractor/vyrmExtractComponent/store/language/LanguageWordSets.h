#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/strings/StringContainers.h"

namespace OVEX {

class VyrmConcept;
class VyrmDico;

/// The built-in empty words, prefixes and suffix rules of each language, and the stems that
/// grouping derives with them from the words of a dictionary.
///
/// The const operations, and normalizeWord() with `stripOnly`, may run on many threads at once.
class LanguageWordSets {
public:
    /// Whether the word is an article, a preposition or the like.
    bool isEmptyWord(int language, std::string_view word) const;

    /// Adds substitution keywords: words that count for nothing in a key.
    void addWords(const std::vector<std::string>& words);
    void clearWords() { substitutionKeywords_.clear(); }
    bool isSubstitutionKeyword(std::string_view word) const {
        return !substitutionKeywords_.empty() && substitutionKeywords_.contains(word);
    }

    /// Records the words of the dictionary's terms. Until buildStemMap(), the terms' words must stay as they
    /// are: the records are views of them.
    void collectConceptWords(VyrmDico& dico, int language);
    /// The same, with the dictionary's concepts in form order: only its terms and lead terms count.
    void collectConceptWords(const std::vector<VyrmConcept*>& concepts, int language);
    /// Whether the spelling-folded word was recorded.
    bool hasWordEntry(std::string_view word) const { return wordMap_.contains(word); }
    /// Chooses a stem for each recorded word and returns the number of words.
    int buildStemMap(VyrmDico& dico, int language);
    /// Forgets the recorded words.
    void clearWordMaps();
    /// Forgets the stems.
    void clearGroupingMaps();

    /// The word without accents, possessive, prefix and ending; empty for a word that does not
    /// count. With `stripOnly` endings are only cut off. Otherwise they may also be replaced, but
    /// only where that gives a recorded word, and the result is remembered as a stem.
    void normalizeWord(std::string_view word, std::string& out, int language, std::string_view typeName,
                       bool stripOnly);
    /// The word's stem, or the spelling-folded word when it has none. Always true.
    bool stemWord(int language, std::string_view word, std::string& out) const;
    /// Whether stemWord gives the word itself. A word that spelling folding leaves as it is, as most are,
    /// is not copied to tell.
    bool isOwnStem(int language, std::string_view word) const;
    /// Removes accents, and in German also the spelled-out umlauts. Letter case is kept.
    static void foldSpelling(int language, std::string& word);

private:
    struct RecordedWord {
        /// The word of the first concept that has it, as it stands.
        std::string_view text;
        int typeId;
        bool isTerm;  ///< by itself
    };

    void chooseStem(int language, std::string& word);

    StringSet substitutionKeywords_;
    /// The keys of these three are spelling-folded.
    StringMap<RecordedWord> wordMap_;
    StringMap<std::string> stemMap_;
    StringSet chosenStems_;
    /// The stems taken because they are terms or stems already.
    StringSet termStems_;
};

}  // namespace OVEX
