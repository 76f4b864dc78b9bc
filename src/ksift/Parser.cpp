// Recursive descent that builds the automaton as it goes, one fragment for each rule:
//
//     alternation = sequence { "|" sequence }
//     sequence    = operand { " " operand }
//     operand     = "!" operand | atom { "*" | "?" | "{m,n}" | "[n]" }
//     atom        = word | "@" | "(" alternation [ ")" ]
//
// The operands of the line's first sequence are its elements, numbered from 1. What follows a bar
// outside every group counts to the element before the bar, so that `good|great` is one element.

#include "ksift/Parser.h"

#include <algorithm>

#include "ksift/SyntaxError.h"

namespace KSIFT {
namespace {

using Kind = Token::Kind;

// Nested repeats multiply, so the number of states is bounded too, in proportion to the line.
constexpr std::size_t kBaseStateLimit = 100'000;
constexpr std::size_t kStateLimitPerToken = 32;

struct Fragment {
    StateId start;
    StateId end;
};

class Parser {
public:
    explicit Parser(std::span<const Token> tokens)
        : tokens_(tokens), stateLimit_(kBaseStateLimit + kStateLimitPerToken * tokens.size()) {}

    Nfa run() {
        const Fragment line = parseAlternation(/*numberElements=*/true);
        if (!atEnd()) fail();
        nfa_.start = line.start;
        nfa_.accepting = line.end;
        return std::move(nfa_);
    }

private:
    // All alternatives share one start and one end, which keeps a long word list linear.
    Fragment parseAlternation(bool numberElements) {
        const Fragment first = parseSequence(numberElements);
        if (!nextIs(Kind::Bar)) return first;
        const Fragment whole{addState(), addState()};
        enclose(first, whole);
        while (accept(Kind::Bar)) enclose(parseSequence(false), whole);
        return whole;
    }

    Fragment parseSequence(bool numberElements) {
        Fragment sequence = parseOperand();
        while (accept(Kind::Blank)) {
            if (numberElements) ++element_;
            const Fragment next = parseOperand();
            link(sequence.end, next.start);
            sequence.end = next.end;
        }
        return sequence;
    }

    Fragment parseOperand() {
        if (++depth_ > kMaxNesting) fail();
        const Fragment operand = accept(Kind::Bang) ? negate(parseOperand()) : parsePostfixed();
        --depth_;
        return operand;
    }

    Fragment parsePostfixed() {
        const StateId firstState = stateCount();
        Fragment operand = parseAtom();
        for (; !atEnd(); ++position_) {
            const Token& token = tokens_[position_];
            switch (token.kind) {
                case Kind::Star: operand = star(operand); break;
                case Kind::Repeat: operand = repeat(operand, firstState, token.value, token.maximum); break;
                case Kind::Tag: tag(operand, token.value); break;
                default: return operand;
            }
        }
        return operand;
    }

    Fragment parseAtom() {
        if (nextIs(Kind::Word)) return word(tokens_[position_++].value);
        if (accept(Kind::At)) return word(kOtherWord);
        if (!accept(Kind::Open)) fail();
        const Fragment group = parseAlternation(false);
        if (!accept(Kind::Close) && !atEnd()) fail();
        return group;
    }

    Fragment word(WordId label) {
        const Fragment fragment{addState(), addState()};
        nfa_.states[fragment.start].label = label;
        nfa_.states[fragment.start].target = fragment.end;
        return fragment;
    }

    // The operand's end leads nowhere: its first words run into it and die, any other word passes.
    Fragment negate(Fragment operand) {
        const Fragment anyWord = word(kOtherWord);
        link(anyWord.start, operand.start);
        return anyWord;
    }

    Fragment star(Fragment operand) {
        const StateId start = addState();
        link(operand.end, operand.start);
        link(start, operand.start);
        link(start, operand.end);
        return {start, operand.end};
    }

    // The operand itself is the last repetition; copies are put before it, one at a time.
    Fragment repeat(Fragment operand, StateId firstState, int least, int most) {
        if (most > kMaxRepeatCount) fail();
        const StateId operandSize = stateCount() - firstState;
        Fragment chain{operand.start, addState()};
        for (int done = most - 1; done >= 1; --done) {
            const StateId junction = addState();
            link(junction, chain.start);
            if (done >= least) link(junction, chain.end);
            const StateId shift = copyStates(firstState, operandSize);
            link(operand.end + shift, junction);
            chain.start = operand.start + shift;
        }
        link(operand.end, chain.end);
        if (least > 0) return chain;
        const StateId start = addState();
        link(start, chain.start);
        link(start, chain.end);
        return {start, chain.end};
    }

    void tag(Fragment operand, int score) {
        nfa_.states[operand.start].score = 0;
        nfa_.states[operand.end].score = score;
    }

    /// Gives the distance from each state to its copy.
    StateId copyStates(StateId first, StateId count) {
        const StateId shift = stateCount() - first;
        for (StateId original = first; original < first + count; ++original) {
            const StateId id = addState();
            Nfa::State& copy = nfa_.states[id] = nfa_.states[original];
            if (copy.target != kNoState) copy.target += shift;
            for (StateId& next : copy.epsilons) next += shift;
        }
        return shift;
    }

    StateId addState() {
        if (nfa_.states.size() == stateLimit_) fail();
        nfa_.states.emplace_back().element = element_;
        return stateCount() - 1;
    }

    StateId stateCount() const { return static_cast<StateId>(nfa_.states.size()); }
    void link(StateId from, StateId to) { nfa_.states[from].epsilons.push_back(to); }

    void enclose(Fragment inner, Fragment outer) {
        link(outer.start, inner.start);
        link(inner.end, outer.end);
    }

    bool atEnd() const { return position_ == tokens_.size(); }
    bool nextIs(Kind kind) const { return !atEnd() && tokens_[position_].kind == kind; }

    bool accept(Kind kind) {
        if (!nextIs(kind)) return false;
        ++position_;
        return true;
    }

    [[noreturn]] void fail() const {
        throw SyntaxError{tokens_.empty() ? 0 : tokens_[std::min(position_, tokens_.size() - 1)].offset};
    }

    std::span<const Token> tokens_;
    std::size_t stateLimit_;
    std::size_t position_ = 0;
    int depth_ = 0;
    int element_ = 1;
    Nfa nfa_;
};

}  // namespace

Nfa parse(std::span<const Token> tokens) { return Parser(tokens).run(); }

}  // namespace KSIFT
