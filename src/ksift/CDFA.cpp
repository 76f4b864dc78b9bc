// Determinisation without subsets. Where several states could take the same word, only the one that was
// made first does, so a word always leads to exactly one state of the nondeterministic automaton. Each
// deterministic state is therefore the epsilon closure of a single state, and their number cannot explode.

#include "ksift/CDFA.h"

#include <bit>
#include <utility>

#include "ksift/SyntaxError.h"

namespace KSIFT {
namespace {

// The closures together can still be quadratic in the line, as in a long row of optional words.
constexpr std::size_t kBaseWorkLimit = 8'000'000;
constexpr std::size_t kWorkLimitPerState = 64;

class Determinizer {
public:
    explicit Determinizer(const Nfa& nfa)
        : nfa_(nfa),
          stateOf_(nfa.states.size(), kNoState),
          lastClosureOf_(nfa.states.size(), kNoState),
          workLeft_(kBaseWorkLimit + kWorkLimitPerState * nfa.states.size()) {}

    std::vector<CDFA::State> run() {
        std::vector<CDFA::State> states;
        stateFor(nfa_.start);
        while (states.size() < origins_.size()) states.push_back(build(static_cast<StateId>(states.size())));
        return states;
    }

private:
    CDFA::State build(StateId id) {
        CDFA::State state;
        std::vector<std::pair<WordId, StateId>> takers;
        for (const StateId member : closureOf(id)) {
            const Nfa::State& source = nfa_.states[member];
            state.score += source.score;
            state.accepting |= member == nfa_.accepting;
            if (source.target != kNoState) takers.emplace_back(source.label, member);
        }
        std::sort(takers.begin(), takers.end());
        for (const auto& [label, member] : takers) {
            if (!state.transitions.empty() && state.transitions.back().label == label) continue;
            const Nfa::State& source = nfa_.states[member];
            state.transitions.push_back({label, stateFor(source.target), source.element});
        }
        return state;
    }

    std::vector<StateId> closureOf(StateId id) {
        std::vector<StateId> members{origins_[id]};
        lastClosureOf_[origins_[id]] = id;
        for (std::size_t i = 0; i < members.size(); ++i) {
            for (const StateId next : nfa_.states[members[i]].epsilons) {
                spend();
                if (std::exchange(lastClosureOf_[next], id) != id) members.push_back(next);
            }
        }
        return members;
    }

    // Skipping the states that merely pass on lets all the words of a list end in the same state.
    StateId stateFor(StateId origin) {
        while (onlyPassesOn(origin)) {
            spend();
            origin = nfa_.states[origin].epsilons.front();
        }
        if (stateOf_[origin] == kNoState) {
            stateOf_[origin] = static_cast<StateId>(origins_.size());
            origins_.push_back(origin);
        }
        return stateOf_[origin];
    }

    bool onlyPassesOn(StateId id) const {
        const Nfa::State& state = nfa_.states[id];
        return state.epsilons.size() == 1 && state.target == kNoState && state.score == 0 &&
               id != nfa_.accepting;
    }

    void spend() {
        if (workLeft_-- == 0) throw SyntaxError{0};
    }

    const Nfa& nfa_;
    std::vector<StateId> origins_;        // for each deterministic state, the state whose closure it is
    std::vector<StateId> stateOf_;        // the inverse
    std::vector<StateId> lastClosureOf_;  // marks the states that a closure has reached
    std::size_t workLeft_;
};

}  // namespace

CDFA::CDFA(const Nfa& nfa) : states_(Determinizer(nfa).run()) { buildSlots(); }

void CDFA::buildSlots() {
    std::size_t count = 0;
    for (const State& state : states_) {
        if (state.transitions.size() > kMaxScannedTransitions) count += state.transitions.size();
    }
    if (count == 0) return;
    slots_.resize(std::bit_ceil(2 * count));
    slotMask_ = slots_.size() - 1;
    for (std::size_t id = 0; id < states_.size(); ++id) {
        const std::vector<Transition>& transitions = states_[id].transitions;
        if (transitions.size() <= kMaxScannedTransitions) continue;
        for (std::size_t position = 0; position < transitions.size(); ++position) {
            const auto state = static_cast<StateId>(id);
            std::size_t index = hashOf(state, transitions[position].label) & slotMask_;
            while (slots_[index].state != kNoState) index = (index + 1) & slotMask_;
            slots_[index] = {state, transitions[position].label, static_cast<std::uint32_t>(position)};
        }
    }
}

}  // namespace KSIFT
