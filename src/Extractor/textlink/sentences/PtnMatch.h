#pragma once

#include <string>
#include <vector>

#include "Extractor/textlink/patterns/Pattern.h"

namespace OVEX {

class Sentence;
class TlaPatternSet;

enum class TermForm { Surface, Lead };
enum class TypeForm { Id, Name };

/// A run of a sentence's tokens, by the indexes of the first and the last; both are -1 for no token.
struct PtnMatchedToken {
    int first = -1;
    int last = -1;
};

/// What one part of a pattern matched.
struct PtnMatchPart : PtnMatchedToken {
    const std::string& getText(TermForm form) const {
        return form == TermForm::Lead ? leadText : surfaceText;
    }

    std::string surfaceText{};
    std::string leadText{};
    int typeId = -1;
};

/// One hit of a pattern in a sentence. It refers to the pattern set, and not to the sentence.
class PtnMatch : public PtnMatchedToken {
public:
    PtnMatch(const TlaPatternSet& patterns, const Pattern& pattern, PtnMatchedToken tokens);

    const Pattern& getPattern() const { return *pattern_; }
    /// Stops after the last part that matched anything.
    const std::vector<PtnMatchPart>& getParts() const { return parts_; }
    /// Fills the pattern's next part, which must exist.
    void addPart(PtnMatchedToken tokens, const Sentence& sentence);

    /// Renders one of the pattern's templates into `result` as tab-separated pairs of a term and its type,
    /// filled up with "Null" to six pairs; empty when a column opens with a part that matched nothing.
    /// Only reads the dictionary, so many threads may render at once.
    const std::string& renderOutput(const PtnOutputTemplate& output, std::string& result, TermForm terms,
                                    TypeForm types) const;

private:
    const TlaPatternSet* patterns_;
    const Pattern* pattern_;
    std::vector<PtnMatchPart> parts_;
};

using PtnMatchList = std::vector<PtnMatch>;

}  // namespace OVEX
