#pragma once

#include <string>
#include <string_view>

#include "Extractor/textlink/PtnMatch.h"

namespace OVEX {

class ICallback;
class SentenceForPtnmatching;
class TlaPatternSet;

/// Writes sentences and their hits to a file or to standard output, in UTF-8. Each thread collects the
/// records of its document; documents are written whole, in the order in which they were begun.
class PtnMatcherOutput {
public:
    PtnMatcherOutput();
    /// Closes the output.
    ~PtnMatcherOutput();

    /// The first letter of `mode` chooses the format. An empty `fileName` and "stdout" name standard output.
    /// `encoding` is that of the texts in memory. A file that cannot be opened or written is a warning to
    /// `callback`, which may be null.
    void open(std::string_view mode, const std::string& fileName, bool hitOnly, const std::string& encoding,
              ICallback* callback);
    bool isOpen() const;
    void close();

    /// Gives the thread's next document its place in the output, and ends one that the thread left open.
    void beginDocument(int thread);
    /// Adds a record to the thread's document, which is begun if need be. Of several records with one
    /// `sentenceNumber` the first is kept.
    void writeSentenceHits(int thread, const TlaPatternSet& patterns, int sentenceNumber,
                           const SentenceForPtnmatching& sentence, const PtnMatchList& hits,
                           std::string_view documentLabel, int segmentNumber);
    /// Does nothing when the thread has no document.
    void endDocument(int thread);
};

}  // namespace OVEX
