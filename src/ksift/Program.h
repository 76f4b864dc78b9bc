#pragma once

#include <algorithm>
#include <vector>

#include "ksift/CDFA.h"
#include "ksift/KsiftWordTrie.h"
#include "ksift/Rules.h"

namespace KSIFT {

/// A compiled pattern text. Immutable, and so shared by all threads. Sub-expressions count from 1.
class Program {
public:
    static constexpr int kNoSubExpression = kMaxSubExpressions + 1;

    Program(const Vocabulary& vocabulary, std::vector<CDFA> automata, Rules rules);

    const KsiftWordTrie& words() const { return words_; }
    const CDFA& automaton(int subExpression) const { return automata_[subExpression - 1]; }
    const Rules& rules() const { return rules_; }

    /// Whether any sub-expression can start with `word`. Not even "@" starts with a word of no pattern.
    bool canStart(WordId word) const {
        return word != kOtherWord && !(starters_[word].empty() && starters_[kOtherWord].empty());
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
};

}  // namespace KSIFT
