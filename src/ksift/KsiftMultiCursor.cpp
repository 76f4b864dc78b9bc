// The text is read word by word and only as far as needed. A first look at the words tells whether any
// sub-expression could match at all: one must start on a word and end on the same or a later one, and most
// texts hold no such pair, so their search ends there. Otherwise, from each word that some sub-expression
// can start with, a depth-first search builds every chain of links that the rules allow and keeps the rule
// of the lowest order; the first word that yields a rule ends the search. At each link only the
// sub-expressions that can start with the words at hand are tried, so their total number hardly matters.
// Rules whose chains multiply, or runs that go on without coming to anything, could still take time out of
// all proportion to the text, so the search counts its steps and gives up when the allowance is spent.

#include "ksift/KsiftMultiCursor.h"

#include <algorithm>

namespace KSIFT {
namespace {

// `a @* b` would run to the end of the text from every "a". A long run therefore notes its state every so
// many words, and a later run that meets the note of a run that came to nothing stops there.
constexpr std::size_t kWordsPerCheckpoint = 256;

// An unordered rule of n sub-expressions that all match the same words has 2^n partial chains.
constexpr std::size_t kMaxSetChainsPerStart = 10'000;

}  // namespace

int KsiftMultiCursor::search(const char* begin, const char* end, int maxGap, KsiftResult& result) {
    maxGap_ = std::max(maxGap, 0);
    stepsLeft_ = kMaxSearchSteps + kSearchStepsPerByte * (end - begin);
    unread_ = textBegin_ = begin;
    textEnd_ = end;
    words_.clear();
    deadEnds_.clear();
    best_ = {};
    const bool hopeless = !mayMatch();
    for (WordIndex start = 0;
         !hopeless && best_.order == KsiftResult::kNoRule && !outOfSteps() && hasWord(start); ++start) {
        if (program_.canStart(words_[start].id)) searchChains(start);
    }
    if (outOfSteps()) {
        // A rule found by a search that did not end may not be the one of the lowest order.
        best_ = {};
        links_.clear();
        taken_.reset();
    }

    result.order = best_.order;
    result.value = best_.value;
    result.score = result.itemCount = 0;
    if (outOfSteps()) return kSearchTooLong;
    if (best_.order == KsiftResult::kNoRule) return 0;
    describeBestMatch(result);
    return static_cast<int>(best_.order);
}

/// Most texts hold no word that can end what one of their words can start, and the search would try every
/// start word in vain. It is skipped where it could not have run out of steps either; otherwise it begins
/// as if nothing had been read.
bool KsiftMultiCursor::mayMatch() {
    std::uint64_t started = 0;
    bool may = false;
    for (WordIndex index = 0; !may && hasWord(index); ++index) {
        const Program::WordClasses& word = program_.classesOf(words_[index].id);
        started |= word.starts;
        may = (started & word.ends) != 0;
    }
    if (!may && program_.fruitlessSearchSteps(words_.size()) <= stepsLeft_) return false;
    unread_ = textBegin_;
    words_.clear();
    return true;
}

bool KsiftMultiCursor::readWord() {
    const std::optional<TextWord> word = program_.words().readWord(unread_, textEnd_);
    unread_ = word && word->end != textEnd_ ? word->end + 1 : textEnd_;
    if (word) words_.push_back(*word);
    return word.has_value();
}

void KsiftMultiCursor::searchChains(WordIndex start) {
    if (!setsTried_.empty()) setsTried_.clear();
    steps_.assign(1, {start, Rules::kRoot, program_.rules().hasSetRules()});
    while (!outOfSteps()) {
        if (const std::optional<Link> link = nextLink(steps_.back())) {
            takeLink(*link);
        } else if (links_.empty()) {
            return;
        } else {
            dropLastLink();
        }
    }
}

/// The match of the lowest sub-expression that this step has not tried yet, at its earliest start.
std::optional<KsiftMultiCursor::Link> KsiftMultiCursor::nextLink(KsiftChainState& step) {
    const WordIndex lastStart = step.position + (links_.empty() ? 0 : maxGap_);
    for (;;) {
        int candidate = Program::kNoSubExpression;
        for (WordIndex start = step.position; start <= lastStart && hasWord(start); ++start) {
            candidate = std::min(candidate, program_.nextStarter(words_[start].id, step.lastTried));
        }
        if (candidate == Program::kNoSubExpression) return std::nullopt;
        if (!spend(static_cast<std::int64_t>(lastStart - step.position) + 1)) return std::nullopt;
        step.lastTried = candidate;
        for (WordIndex start = step.position; start <= lastStart && hasWord(start); ++start) {
            if (words_[start].id == kOtherWord) continue;
            if (const std::optional<Link> link = longestMatch(candidate, start)) return link;
        }
    }
}

void KsiftMultiCursor::takeLink(const Link& link) {
    spend(kStepsPerLink);
    const Rules& rules = program_.rules();
    const KsiftChainState& from = steps_.back();
    const KsiftChainState next{link.end, rules.follow(from.sequence, link.subExpression),
                               from.inSetRule && joinsSetRule(link)};
    links_.push_back(link);
    steps_.push_back(next);

    for (const CClauseTag rule :
         {rules.sequenceEndingAt(next.sequence), next.inSetRule ? rules.setRuleOf(taken_) : CClauseTag{}}) {
        if (rule.order >= best_.order) continue;
        best_ = rule;
        bestLinks_ = links_;
    }
    if (!next.inSetRule && !rules.continuesAfter(next.sequence)) dropLastLink();
}

/// Adds the link to the taken set, if that can lead to a better rule and has not been tried.
bool KsiftMultiCursor::joinsSetRule(const Link& link) {
    const std::size_t bit = link.subExpression - 1;
    if (taken_[bit] || setsTried_.size() == kMaxSetChainsPerStart) return false;
    const SubExpressionSet extended = SubExpressionSet(taken_).set(bit);
    if (!program_.rules().canComplete(extended, best_.order)) return false;
    const auto [first, last] = setsTried_.equal_range(extended);
    if (std::any_of(first, last, [&](const auto& tried) { return tried.second == link.end; })) return false;
    setsTried_.emplace(extended, link.end);
    taken_ = extended;
    return true;
}

void KsiftMultiCursor::dropLastLink() {
    if (steps_.back().inSetRule) taken_.reset(links_.back().subExpression - 1);
    steps_.pop_back();
    links_.pop_back();
}

std::optional<KsiftMultiCursor::Link> KsiftMultiCursor::longestMatch(int subExpression, WordIndex first) {
    const CDFA& automaton = program_.automaton(subExpression);
    std::optional<Link> match;
    std::vector<Checkpoint> sinceMatch;
    StateId state = CDFA::kStart;
    const std::int64_t allowance = stepsLeft_;
    std::int64_t steps = 0;
    for (WordIndex index = first; hasWord(index); ++index) {
        if (index % kWordsPerCheckpoint == 0 && index != first) {
            if (deadEnds_.contains(sinceMatch.emplace_back(subExpression, state, index))) break;
        }
        if (++steps > allowance) {
            stepsLeft_ = -1;
            return std::nullopt;
        }
        const CDFA::Transition* transition = automaton.step(state, words_[index].id);
        if (!transition) break;
        state = transition->target;
        if (automaton.state(state).accepting) {
            match = {subExpression, first, index + 1};
            sinceMatch.clear();
        }
    }
    spend(steps);
    for (const Checkpoint& checkpoint : sinceMatch) {
        if (deadEnds_.size() >= words_.size() / kWordsPerDeadEnd) break;
        deadEnds_.insert(checkpoint);
    }
    return match;
}

void KsiftMultiCursor::describeBestMatch(KsiftResult& result) const {
    Score score = 0;
    result.items.resize(bestLinks_.size());
    for (const Link& link : bestLinks_) {
        KsiftMatchItem& item = result.items[result.itemCount++];
        item.begin = words_[link.first].begin;
        item.end = words_[link.end - 1].end;
        item.words.clear();
        const CDFA& automaton = program_.automaton(link.subExpression);
        StateId state = CDFA::kStart;
        for (WordIndex index = link.first; index < link.end; ++index) {
            const CDFA::Transition& transition = *automaton.step(state, words_[index].id);
            state = transition.target;
            score += automaton.state(state).score;
            item.words.push_back({words_[index].begin, words_[index].end, transition.element});
        }
    }
    result.score = static_cast<std::int32_t>(score);
}

}  // namespace KSIFT
