#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "ksift/Nfa.h"

namespace KSIFT {

/// The deterministic automaton of one sub-expression.
class CDFA {
public:
    struct Transition {
        WordId label;
        StateId target;
        int element;  ///< the element of the line that takes the word
    };

    struct State {
        std::vector<Transition> transitions;  ///< by ascending label, so the one for any word comes first
        Score score = 0;
        bool accepting = false;
    };

    static constexpr StateId kStart = 0;

    CDFA() = default;
    /// Throws SyntaxError when the automaton would be out of all proportion to the line.
    explicit CDFA(const Nfa& nfa);

    const State& state(StateId id) const { return states_[id]; }

    /// The state's transition on `word`, else the one for any word, else null.
    const Transition* step(StateId from, WordId word) const {
        const std::vector<Transition>& choices = states_[from].transitions;
        const auto found = std::partition_point(
            choices.begin(), choices.end(), [word](const Transition& choice) { return choice.label < word; });
        if (found != choices.end() && found->label == word) return &*found;
        return !choices.empty() && choices.front().label == kOtherWord ? &choices.front() : nullptr;
    }

private:
    std::vector<State> states_;
};

}  // namespace KSIFT
