#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "ksift/CDFA.h"
#include "ksift/KsiftWordTrie.h"
#include "ksift/Rules.h"

namespace KSIFT {

/// A compiled pattern text. Immutable, and so shared by all threads. Sub-expressions count from 1.
class Program {
public:
    static constexpr int kNoSubExpression = kMaxSubExpressions + 1;

    /// The sub-expressions that a word can start or end a match of, folded into 64 classes by number, so
    /// that a class may stand for more than one.
    struct WordClasses {
        std::uint64_t starts = 0;
        std::uint64_t ends = 0;
    };

    Program(const Vocabulary& vocabulary, std::vector<CDFA> automata, Rules rules);

    const KsiftWordTrie& words() const { return words_; }
    const CDFA& automaton(int subExpression) const { return automata_[subExpression - 1]; }
    const Rules& rules() const { return rules_; }

    /// Whether any sub-expression can start with `word`. Not even "@" starts with a word of no pattern.
    bool canStart(WordId word) const {
        return word != kOtherWord && !(starters_[word].empty() && starters_[kOtherWord].empty());
    }

    const WordClasses& classesOf(WordId word) const { return classes_[word]; }

    /// The most steps that a search can spend on a text of `wordCount` words in which no sub-expression
    /// matches: no link is taken, and each start word tries each sub-expression at most once. A count too
    /// large for the type is its largest value, which no allowance reaches.
    std::int64_t fruitlessSearchSteps(std::size_t wordCount) const {
        constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
        const auto words = static_cast<std::int64_t>(std::min<std::size_t>(wordCount, kLargest));
        // At most kMaxSubExpressions times a little more than a run's bound: far from overflowing.
        const std::int64_t perWord =
            static_cast<std::int64_t>(automata_.size()) * (std::min(longestRun_, words) + 2);
        return perWord != 0 && words > kLargest / perWord ? kLargest : words * perWord;
    }

    /// The lowest sub-expression above `after` that can start with `word`, or kNoSubExpression.
    int nextStarter(WordId word, int after) const {
        if (word == kOtherWord) return kNoSubExpression;
        const int named = firstAbove(starters_[word], after);
        return starters_[kOtherWord].empty() ? named
                                             : std::min(named, firstAbove(starters_[kOtherWord], after));
    }

private:
    static int firstAbove(const std::vector<int>& numbers, int after) {
        const auto found = std::upper_bound(numbers.begin(), numbers.end(), after);
        return found == numbers.end() ? kNoSubExpression : *found;
    }

    KsiftWordTrie words_;
    std::vector<CDFA> automata_;
    Rules rules_;
    std::vector<std::vector<int>> starters_;  // by word, ascending; under kOtherWord those that take any
    std::vector<WordClasses> classes_;        // by word
    /// The most words that a run of any automaton can take; a loop makes it as many as there are.
    std::int64_t longestRun_ = 0;
};

}  // namespace KSIFT
