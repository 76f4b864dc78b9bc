#include "ksift/Program.h"

#include <algorithm>

namespace KSIFT {
namespace {

int firstAbove(const std::vector<int>& numbers, int after) {
    const auto found = std::upper_bound(numbers.begin(), numbers.end(), after);
    return found == numbers.end() ? Program::kNoSubExpression : *found;
}

}  // namespace

Program::Program(const Vocabulary& vocabulary, std::vector<CDFA> automata, Rules rules)
    : words_(vocabulary),
      automata_(std::move(automata)),
      rules_(std::move(rules)),
      starters_(words_.idCount()) {
    for (int number = 1; number <= static_cast<int>(automata_.size()); ++number) {
        for (const CDFA::Transition& first : automaton(number).state(CDFA::kStart).transitions) {
            starters_[first.label].push_back(number);
        }
    }
}

int Program::nextStarter(WordId word, int after) const {
    if (word == kOtherWord) return kNoSubExpression;
    return std::min(firstAbove(starters_[word], after), firstAbove(starters_[kOtherWord], after));
}

}  // namespace KSIFT
