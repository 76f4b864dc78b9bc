#pragma once

#include "Extractor/inflection/FlexionContext.h"

namespace OVEX {

/// Turns a word into its other number. True when a rule applied, even one that leaves the word as it is.
bool inflectFrenchWord(std::string& word, std::size_t minLength);

void addWithEveryWordSwitched(FlexionContext& ctx, Words words);

// These add the variants of a term that is already among the forms. An apostrophe ends its word.

/// Words beyond the third follow unchanged in every form.
void inflectFrenchThreeWords(FlexionContext& ctx, const Words& words);
void inflectFrenchFourWords(FlexionContext& ctx, const Words& words);
void inflectFrenchFiveWords(FlexionContext& ctx, const Words& words);

}  // namespace OVEX
