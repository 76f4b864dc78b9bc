#include "ksift/Program.h"

namespace KSIFT {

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

}  // namespace KSIFT
