#pragma once

#include "Extractor/vyrmExtractComponent/store/ISentencePatterns.h"

namespace OVEX {

class Document;
class PtnMatcherOutput;
class Sentence;

/// What the analysis asks of a dictionary's text-link patterns: the matching of its sentences and the output
/// of the hits. Once compiled, any number of threads may match sentences, each with its own OpenMP thread
/// number.
class ISentenceMatching : public ISentencePatterns {
public:
    /// Applies the patterns to the sentence, writes its hits to the output when that is open, and hands the
    /// relation of each rendered hit to VyrmDico::indexRelationHit().
    virtual void matchSentence(VyrmDico& dico, Document& document, const Sentence& sentence, int thread) = 0;

    /// Where the hits of each sentence are written, when it is open.
    virtual PtnMatcherOutput& getOutput() = 0;
};

/// The dictionary's patterns, as text links made them. Throws std::logic_error when the project that made
/// them has no text links.
ISentenceMatching& sentenceMatching(VyrmDico& dico);

}  // namespace OVEX
