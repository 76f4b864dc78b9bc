#pragma once

#include "Extractor/textlink/PtnMatch.h"
#include "Extractor/textlink/SentenceForPtnmatching.h"

namespace OVEX {

class IVyrmResource;
class VyrmDico;

/// The macros, variables and pattern sets of a resource, compiled for matching. compile() runs on one
/// thread; afterwards any number of threads prepare and match sentences, without a lock.
class TlaPatternSet {
public:
    /// compile()'s answer to a set of more than 1024 patterns.
    static constexpr int kTooManyPatterns = -10;
    /// compile()'s answer to any other failure.
    static constexpr int kCompileFailed = -1;

    TlaPatternSet();
    ~TlaPatternSet();

    /// Reads the resource's definitions and the input repository's pseudo terms, and returns 0 or one of the
    /// failures above, after which nothing matches. With `check`, it only reports each faulty pattern to the
    /// resource's callback, changes nothing and returns 0. The resource and the dictionary must outlive
    /// the last match.
    int compile(IVyrmResource& resource, VyrmDico& dico, bool check);

    /// Replaces what `prepared` holds by `analysed` with its typed words and variable words named, and
    /// returns the number of tokens. Keep one `prepared` and one hit list for each thread: a sentence
    /// without hits then allocates nothing. `thread` is the caller's OpenMP thread number.
    int prepareSentence(const Sentence& analysed, SentenceForPtnmatching& prepared, int thread) const;

    /// Appends the hits, set by set in the order of the sets' names, and returns the size of the list.
    int matchSentence(SentenceForPtnmatching& prepared, PtnMatchList& hits, int thread) const;
};

}  // namespace OVEX
