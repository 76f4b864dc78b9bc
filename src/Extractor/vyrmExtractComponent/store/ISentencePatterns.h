#pragma once

#include <string>
#include <string_view>

namespace OVEX {

class Document;
class ICallback;
class IVyrmResource;
class PtnMatcherOutput;
class Sentence;
class VyrmDico;

/// The text-link patterns of a dictionary and the output of their hits. Text-link analysis implements it,
/// and the project makes one for each dictionary.
///
/// compile(), clear() and the output's opening and closing need the patterns to themselves; once compiled,
/// any number of threads may match sentences, each with its own OpenMP thread number.
class ISentencePatterns {
public:
    /// compile()'s answer to a set of more than 1024 patterns.
    static constexpr int kTooManyPatterns = -10;

    virtual ~ISentencePatterns() = default;

    /// Returns 0, kTooManyPatterns or another negative value for a failure, after which nothing matches.
    /// With `check` it only reports each faulty pattern and returns 0. The resource and the dictionary must
    /// outlive the last match.
    virtual int compile(IVyrmResource& resource, VyrmDico& dico, bool check) = 0;
    /// Forgets the compiled patterns and closes the output.
    virtual void clear() = 0;

    /// Applies the patterns to the sentence, writes its hits to the output when that is open, and hands the
    /// relation of each rendered hit to VyrmDico::indexRelationHit().
    virtual void matchSentence(VyrmDico& dico, Document& document, const Sentence& sentence, int thread) = 0;

    /// Where the hits of each sentence are written, when it is open.
    virtual PtnMatcherOutput& getOutput() = 0;
    virtual void openOutput(std::string_view mode, const std::string& fileName, bool hitOnly,
                            ICallback* callback) = 0;
};

}  // namespace OVEX
