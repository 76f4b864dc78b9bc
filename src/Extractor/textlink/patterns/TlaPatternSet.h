#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "Extractor/textlink/sentences/PtnMatch.h"
#include "Extractor/textlink/sentences/SentenceForPtnmatching.h"

namespace OVEX {

class IVyrmResource;
class VariableWords;
class VyrmDico;
struct TlaDefinitions;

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

    /// False when matchSentence() would find nothing in the prepared form of `analysed`. Only the
    /// matching text is built for this, into `text`, and no tokens are copied; most sentences hold no
    /// hit. Keep one `text` for each thread, like `prepared`.
    bool mayMatch(const Sentence& analysed, std::string& text, int thread) const;

    /// Appends the hits, set by set in the order of the sets' names, and returns the size of the list.
    int matchSentence(SentenceForPtnmatching& prepared, PtnMatchList& hits, int thread) const;

    /// The type of one of the input repository's pseudo terms, or -1.
    int getPseudoTermType(const std::string& form) const;

    const TlaDefinitions& getDefinitions() const { return *definitions_; }
    /// Both only once compiled.
    const IVyrmResource& getResource() const { return *resource_; }
    const VyrmDico& getDico() const { return *dico_; }

private:
    int compileSets();
    void loadPseudoTerms(VyrmDico& dico);
    void nameTypedWords(const Sentence& analysed, Sentence& named, bool manageDbl) const;
    /// The name that a token's type gives it, or empty.
    std::string_view typeNameOf(int typeId) const;
    std::string_view tokenNameOf(int typeId) const;
    void nameVariableWords(const SentenceForPtnmatching& typed, Sentence& named, int thread) const;

    const IVyrmResource* resource_ = nullptr;
    const VyrmDico* dico_ = nullptr;
    bool manageDbl_ = false;
    std::unique_ptr<TlaDefinitions> definitions_;
    std::unique_ptr<VariableWords> variableWords_;  // null when no variable has words
    std::unordered_map<std::string, int> pseudoTermTypes_;
};

}  // namespace OVEX
