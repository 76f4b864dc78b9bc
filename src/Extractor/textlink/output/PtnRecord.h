#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Extractor/textlink/sentences/PtnMatch.h"

namespace OVEX {

class SentenceForPtnmatching;

/// The formats of the pattern-matcher output, with the mode letters that choose them.
enum class PtnFormat {
    None,
    Numbered,   ///< B: a legend, then rows of document, segment and relation numbers with the relation
    BothForms,  ///< C: each relation in lead terms and as the sentence has it
    Blocks,     ///< D: the sentence, its matching text and its relations
    XmlTokens,  ///< F, R: one element for each token
    XmlRuns,    ///< M, P: one element for each run of tokens
    TabLines,   ///< any other letter: each relation with the sentence around it
};

PtnFormat formatOfMode(std::string_view mode);
inline bool isXml(PtnFormat format) { return format == PtnFormat::XmlTokens || format == PtnFormat::XmlRuns; }

/// A sentence with its hits and its place.
struct MatchedSentence {
    const SentenceForPtnmatching& sentence;
    const PtnMatchList& hits;
    std::string_view documentLabel;
    int segmentNumber;
};

/// What is written for one sentence, in UTF-8.
struct PtnRecord {
    std::string documentLabel;
    /// In the numbered format, each is a line that still lacks the number of its document.
    std::vector<std::string> pieces;
};

/// `encoding` is that of the texts in memory.
PtnRecord makeRecord(PtnFormat format, const MatchedSentence& source, std::string_view encoding);

/// What the numbered format begins with: the relations of the first set, then the variables.
std::string makeLegend(const TlaPatternSet& patterns, std::string_view encoding);

/// The number of a pattern's `k`th output: 7 for the only output of pattern 7, else 701, 702 and so on.
std::string makeRelationId(unsigned patternOrder, std::size_t outputCount, int k);

}  // namespace OVEX
