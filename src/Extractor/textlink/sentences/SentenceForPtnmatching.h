#pragma once

#include <string>

#include "Extractor/textlink/sentences/Sentence.h"

namespace OVEX {

enum class MatchingText {
    Plain,    ///< what patterns run over: `$Person $SEP CEO of $Company`
    Display,  ///< for people: `$Person[Smith] $SEP[,] CEO of $Company[Acme]`
};

/// A sentence whose typed words and variable words have become named tokens.
class SentenceForPtnmatching final : public Sentence {
public:
    /// Built on the first call for each form, so ask only once the sentence is complete.
    /// A token's position is its offset in the plain form.
    const std::string& getFormatchingText(MatchingText form = MatchingText::Plain) const;

    void clear() override;

private:
    void writeTextsXml(std::ostream& out) const override;

    mutable std::string plain_;
    mutable std::string display_;
};

}  // namespace OVEX
