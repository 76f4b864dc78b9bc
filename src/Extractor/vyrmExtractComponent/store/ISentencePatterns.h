#pragma once

#include <string>
#include <string_view>

namespace OVEX {

class ICallback;
class IVyrmResource;
class VyrmDico;

/// The text-link patterns of a dictionary, as the dictionary compiles and clears them. The project makes
/// one for each dictionary; text-link analysis implements it, and adds the matching of sentences and the
/// output of their hits (ISentenceMatching).
///
/// compile(), clear() and the output's opening and closing need the patterns to themselves.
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

    /// Opens the output of the hits.
    virtual void openOutput(std::string_view mode, const std::string& fileName, bool hitOnly,
                            ICallback* callback) = 0;
};

}  // namespace OVEX
