#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryParser.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTermFactory.h"

namespace OVEX {

/// Tells which parts of speech a word or a fixed sequence of words can have. It is filled on one
/// thread and then read by many, each through a parser of its own. Of two entries with the same
/// text, in any letter case, the first stays.
class LanguageDictionnary {
public:
    using TermMap = std::map<std::string, LanguageDictionnaryTerm>;

    /// Holds only the separators.
    LanguageDictionnary();
    LanguageDictionnary(const LanguageDictionnary&) = delete;
    LanguageDictionnary& operator=(const LanguageDictionnary&) = delete;

    /// Borrows the two until clear(). The operations that look entries up need the context.
    void borrow(const NormalizationContext* context, CNonLingEntities* nonLingEntities);

    /// Adds a file's entries, up to its first bad record. A file that cannot be read adds none.
    void loadDictionary(const std::string& path, bool compiled);
    /// Adds lines made of a term, a tab and the codes.
    void addUserTerms(const std::vector<std::string>& lines);
    void addTerm(std::string_view text, std::string_view codes);
    /// Adds the terms; one that is already there becomes forced and takes the new type.
    void addTerms(const TermMap& terms);
    /// Every entry that can be a `from` becomes a `to` and nothing else.
    void replacePartOfSpeech(PartOfSpeech from, PartOfSpeech to);

    /// The entry or separator that spans the whole text, or null.
    LanguageDictionnaryTerm* find(std::string_view text);

    std::unique_ptr<LanguageDictionnaryParser> createParser(int maxWordLength) const;

    /// Back to the state after construction.
    void clear();

private:
    void addSeparators();
    void addCopy(const LanguageDictionnaryTerm& term);
    void merge(const LanguageDictionnaryTerm& term);

    LanguageDictionnaryTermFactory termFactory_;
    TermMatcher matcher_;
    const NormalizationContext* normalizationContext_ = nullptr;
    CNonLingEntities* nonLingEntities_ = nullptr;
};

}  // namespace OVEX
