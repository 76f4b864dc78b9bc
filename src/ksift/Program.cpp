#include "ksift/Program.h"

#include <limits>

namespace KSIFT {
namespace {

constexpr std::int64_t kUnbounded = std::numeric_limits<std::int32_t>::max();

std::uint64_t classOf(int subExpression) { return std::uint64_t{1} << ((subExpression - 1) % 64); }

/// The most transitions on a path from the start, or kUnbounded when a loop can be reached.
std::int64_t longestRun(const CDFA& automaton) {
    enum class Mark : unsigned char { New, Open, Done };
    std::vector<Mark> marks(automaton.stateCount(), Mark::New);
    std::vector<std::int64_t> longest(automaton.stateCount(), 0);
    struct Visit {
        StateId state;
        std::size_t next;
    };
    std::vector<Visit> path{{CDFA::kStart, 0}};
    marks[CDFA::kStart] = Mark::Open;
    while (!path.empty()) {
        Visit& visit = path.back();
        const auto& transitions = automaton.state(visit.state).transitions;
        if (visit.next == transitions.size()) {
            marks[visit.state] = Mark::Done;
            const std::int64_t run = longest[visit.state] + 1;
            path.pop_back();
            if (!path.empty()) longest[path.back().state] = std::max(longest[path.back().state], run);
            continue;
        }
        const StateId target = transitions[visit.next++].target;
        if (marks[target] == Mark::Open) return kUnbounded;
        if (marks[target] == Mark::Done) {
            longest[visit.state] = std::max(longest[visit.state], longest[target] + 1);
        } else {
            marks[target] = Mark::Open;
            path.push_back({target, 0});
        }
    }
    return longest[CDFA::kStart];
}

}  // namespace

Program::Program(const Vocabulary& vocabulary, std::vector<CDFA> automata, Rules rules)
    : words_(vocabulary),
      automata_(std::move(automata)),
      rules_(std::move(rules)),
      starters_(words_.idCount()),
      classes_(words_.idCount()) {
    // A run ends on the transition that enters an accepting state: on its word, or on any word where the
    // transition takes any.
    for (int number = 1; number <= static_cast<int>(automata_.size()); ++number) {
        const CDFA& dfa = automaton(number);
        for (const CDFA::Transition& first : dfa.state(CDFA::kStart).transitions) {
            starters_[first.label].push_back(number);
            classes_[first.label].starts |= classOf(number);
        }
        for (StateId state = 0; state < static_cast<StateId>(dfa.stateCount()); ++state) {
            for (const CDFA::Transition& transition : dfa.state(state).transitions) {
                if (dfa.state(transition.target).accepting)
                    classes_[transition.label].ends |= classOf(number);
            }
        }
        longestRun_ = std::max(longestRun_, longestRun(dfa));
    }
    // A word of no pattern starts nothing, but "@" takes it anywhere else.
    const WordClasses any = classes_[kOtherWord];
    classes_[kOtherWord].starts = 0;
    for (WordId word = kOtherWord + 1; word < static_cast<WordId>(classes_.size()); ++word) {
        classes_[word].starts |= any.starts;
        classes_[word].ends |= any.ends;
    }
}

}  // namespace KSIFT
