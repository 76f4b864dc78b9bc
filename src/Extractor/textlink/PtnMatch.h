#pragma once

#include <string>
#include <vector>

#include "Extractor/textlink/Pattern.h"

namespace OVEX {

class Sentence;

enum class TermForm { Surface, Lead };
enum class TypeForm { Id, Name };

/// One hit of a pattern in a sentence. It refers to the pattern set, and not to the sentence.
class PtnMatch {
public:
    const Pattern& getPattern() const { return *pattern_; }

    /// Renders one of the pattern's templates into `result` as tab-separated pairs of a term and its type,
    /// filled up with "Null" to six pairs; empty when a column opens with a part that matched nothing.
    /// Only reads the dictionary, so many threads may render at once.
    const std::string& renderOutput(const PtnOutputTemplate& output, std::string& result, TermForm terms,
                                    TypeForm types) const;

private:
    const Pattern* pattern_ = nullptr;
};

using PtnMatchList = std::vector<PtnMatch>;

}  // namespace OVEX
