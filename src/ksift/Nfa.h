#pragma once

#include <cstdint>
#include <vector>

#include "ksift/Vocabulary.h"

namespace KSIFT {

using StateId = int;
inline constexpr StateId kNoState = -1;

/// Unsigned, so that a sum of absurd tags wraps around harmlessly.
using Score = std::uint32_t;

/// The nondeterministic automaton of one sub-expression. States are numbered as they are made, from left
/// to right, and that order settles which alternative takes a word.
struct Nfa {
    struct State {
        WordId label = kOtherWord;
        StateId target = kNoState;  ///< of the state's one transition on a word, if it has one
        int element = 0;
        Score score = 0;
        std::vector<StateId> epsilons;
    };

    std::vector<State> states;
    StateId start = kNoState;
    StateId accepting = kNoState;
};

}  // namespace KSIFT
