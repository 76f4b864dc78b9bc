#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "ksift/Program.h"

namespace KSIFT {

/// One thread's cursors over a program. It keeps its memory from search to search.
class KsiftMultiCursor {
public:
    explicit KsiftMultiCursor(const Program& program) : program_(program) {}

    /// Does the work of ksiftexec.
    int search(const char* begin, const char* end, int maxGap, KsiftResult& result);

private:
    using WordIndex = std::size_t;

    /// The notes of dead ends stay this far apart on average, so that their memory stays a small part of
    /// the text's: runs from many words may each come to nothing in a different state.
    static constexpr std::size_t kWordsPerDeadEnd = 16;
    /// What taking a link costs, in the steps of kMaxSearchSteps: about as much time as offering so many
    /// words to sub-expressions.
    static constexpr std::int64_t kStepsPerLink = 16;

    /// A match of one sub-expression, over the words from `first` up to but without `end`.
    struct Link {
        int subExpression;
        WordIndex first;
        WordIndex end;
    };

    /// A chain of links so far, and how far the search for its next link has come.
    struct KsiftChainState {
        WordIndex position;
        StateId sequence;  ///< among the ordered rules, or kNoState
        bool inSetRule;    ///< whether the links so far are part of an unordered rule
        int lastTried = 0;
    };

    using Checkpoint = std::tuple<int, StateId, WordIndex>;

    bool hasWord(WordIndex index) { return index < words_.size() || readWord(); }
    /// Counts `steps` against the search's allowance, and tells whether some is left.
    bool spend(std::int64_t steps) { return (stepsLeft_ -= steps) >= 0; }
    bool outOfSteps() const { return stepsLeft_ < 0; }
    bool readWord();
    bool mayMatch();

    void searchChains(WordIndex start);
    std::optional<Link> nextLink(KsiftChainState& step);
    void takeLink(const Link& link);
    bool joinsSetRule(const Link& link);
    void dropLastLink();
    std::optional<Link> longestMatch(int subExpression, WordIndex first);
    void describeBestMatch(KsiftResult& result) const;

    const Program& program_;
    WordIndex maxGap_ = 0;
    std::int64_t stepsLeft_ = 0;

    const char* textBegin_ = nullptr;
    const char* unread_ = nullptr;
    const char* textEnd_ = nullptr;
    std::vector<TextWord> words_;  // read so far

    std::vector<KsiftChainState> steps_;
    std::vector<Link> links_;  // links_[i] leads from steps_[i] to steps_[i + 1]
    SubExpressionSet taken_;   // the links that are part of an unordered rule
    std::unordered_multimap<SubExpressionSet, WordIndex> setsTried_;
    std::set<Checkpoint> deadEnds_;

    CClauseTag best_;
    std::vector<Link> bestLinks_;
};

}  // namespace KSIFT
