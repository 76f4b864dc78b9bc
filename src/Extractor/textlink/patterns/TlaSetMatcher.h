#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/textlink/patterns/Pattern.h"
#include "ksift/ksift.h"

namespace OVEX {

/// The patterns of one set, compiled together, with one word-pattern handle for each thread.
class TlaSetMatcher {
public:
    enum class Status { Compiled, TooManyPatterns, Failed };

    TlaSetMatcher() = default;
    TlaSetMatcher(const TlaSetMatcher&) = delete;
    TlaSetMatcher& operator=(const TlaSetMatcher&) = delete;
    ~TlaSetMatcher() { release(); }

    /// Where several patterns match at one word, the lowest key wins; keys compare as texts, so "10" comes
    /// before "2". Of several patterns with one key, the first is kept.
    void addPattern(const std::string& orderKey, Pattern&& pattern);
    const std::map<std::string, Pattern>& getPatterns() const { return patterns_; }

    /// A syntax error is shown on standard output. `threadCount` may be below 1 for as many threads as
    /// OpenMP runs; either way it is held to the engine's bound on threads. `callback` receives the progress
    /// and may be null. Throws ExpansionError.
    Status compile(int threadCount, ICallback* callback);

    /// Compiles each pattern alone and reports those that fail to `callback`. Keeps nothing.
    void check(ICallback* callback) const;

    /// The pattern that matches first in `text`, or null. Many threads may search at once, each with its
    /// own number. A set that is not compiled matches nothing.
    const Pattern* findFirst(std::string_view text, int thread, KsiftResult& result) const;

private:
    void release();

    std::map<std::string, Pattern> patterns_;
    std::vector<const Pattern*> patternsByRule_;
    mutable std::vector<KsiftHandle> handles_;  // the compiled one, then its copies
};

}  // namespace OVEX
