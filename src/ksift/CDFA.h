#pragma once

#include <algorithm>
#include <cstdint>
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
    std::size_t stateCount() const { return states_.size(); }

    /// The state's transition on `word`, else the one for any word, else null.
    const Transition* step(StateId from, WordId word) const {
        const std::vector<Transition>& choices = states_[from].transitions;
        if (choices.size() > kMaxScannedTransitions) {
            if (const Transition* found = lookUp(from, word)) return found;
        } else {
            for (const Transition& choice : choices) {
                if (choice.label < word) continue;
                if (choice.label == word) return &choice;
                break;
            }
        }
        return !choices.empty() && choices.front().label == kOtherWord ? &choices.front() : nullptr;
    }

private:
    /// A state with more transitions than this finds them in the table; the rest are scanned.
    static constexpr std::size_t kMaxScannedTransitions = 8;

    /// Where a transition of a state of many lies. Only the automaton's states are ever stepped.
    struct Slot {
        StateId state = kNoState;
        WordId label = kOtherWord;
        std::uint32_t transition = 0;
    };

    static std::size_t hashOf(StateId state, WordId label) {
        const std::uint64_t key =
            (std::uint64_t{static_cast<std::uint32_t>(state)} << 32) | static_cast<std::uint32_t>(label);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32);
    }

    const Transition* lookUp(StateId from, WordId word) const {
        for (std::size_t index = hashOf(from, word) & slotMask_;; index = (index + 1) & slotMask_) {
            const Slot& slot = slots_[index];
            if (slot.state == kNoState) return nullptr;
            if (slot.state == from && slot.label == word) return &states_[from].transitions[slot.transition];
        }
    }

    void buildSlots();

    std::vector<State> states_;
    std::vector<Slot> slots_;  // open addressing, at most half full
    std::size_t slotMask_ = 0;
};

}  // namespace KSIFT
