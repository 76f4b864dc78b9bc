#pragma once

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTerm.h"
#include "Extractor/vyrmExtractComponent/store/matcher/TermMatcher.h"

namespace OVEX {

class CNonLingEntities;

/// What one thread needs to tag a text with a language dictionary. It borrows from the dictionary
/// and is valid until that is cleared.
class LanguageDictionnaryParser {
public:
    /// Its elements are LanguageDictionnaryTerm entries, shared by all threads and only read.
    const TermMatcher* matcher = nullptr;
    const NormalizationContext* normalizationContext = nullptr;
    /// Null when non-linguistic entities are not extracted.
    CNonLingEntities* nonLingEntities = nullptr;
    MatchSelection selection = kSelectAll;
    int maxWordLength = 0;

    TermMatchResult result;
};

}  // namespace OVEX
