#include <gtest/gtest.h>

#include "ksift/CDFA.h"

namespace KSIFT {
namespace {

/// A start that takes each of `labels` to one accepting state.
Nfa alternatives(const std::vector<WordId>& labels) {
    Nfa nfa;
    nfa.start = 0;
    nfa.accepting = static_cast<StateId>(labels.size()) + 1;
    nfa.states.resize(labels.size() + 2);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto id = static_cast<StateId>(i + 1);
        nfa.states[0].epsilons.push_back(id);
        nfa.states[id].label = labels[i];
        nfa.states[id].target = nfa.accepting;
        nfa.states[id].element = static_cast<int>(i) + 1;
    }
    return nfa;
}

// States of few transitions are scanned and those of many looked up: both must find what a plain search
// over the labels finds, the transition for any word included.
TEST(CDFA, StepsOnEveryWordAsASearchOverTheLabelsDoes) {
    for (const std::size_t count : {3u, 8u, 9u, 200u}) {
        for (const bool takesAny : {false, true}) {
            std::vector<WordId> labels;
            if (takesAny) labels.push_back(kOtherWord);
            for (std::size_t i = 1; i <= count; ++i) labels.push_back(static_cast<WordId>(3 * i));
            const CDFA automaton(alternatives(labels));
            for (WordId word = 1; word < static_cast<WordId>(3 * count + 5); ++word) {
                const CDFA::Transition* step = automaton.step(CDFA::kStart, word);
                const bool named = word % 3 == 0 && word <= static_cast<WordId>(3 * count);
                if (!named && !takesAny) {
                    EXPECT_EQ(step, nullptr) << count << ' ' << word;
                    continue;
                }
                ASSERT_NE(step, nullptr) << count << ' ' << word;
                EXPECT_EQ(step->label, named ? word : kOtherWord) << count << ' ' << word;
                EXPECT_EQ(step->element, named ? word / 3 + (takesAny ? 1 : 0) : 1);
                EXPECT_TRUE(automaton.state(step->target).accepting);
            }
        }
    }
}

}  // namespace
}  // namespace KSIFT
