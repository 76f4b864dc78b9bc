// A match walks the trie along the text and offers every form that it passes; the longest one that
// ends on a token boundary wins, and the first among equals. The walk forks only where a blank and a
// hyphen may stand for each other and the trie has both, so it visits no node twice.
#include "Extractor/vyrmExtractComponent/store/matcher/TermMatcher.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "Extractor/vyrmDocumentProcessor/NormalizationContext.h"
#include "Extractor/vyrmExtractComponent/store/matcher/TokenBoundary.h"
#include "common/eLang.h"
#include "common/encoding/CharClassTable.h"
#include "common/threads/FirstError.h"

namespace OVEX {
namespace {

constexpr char kWildcard = '*';

/// How many steps ahead of a walk its elements are fetched.
constexpr std::size_t kElementsAhead = 16;

class IMatchIteratorImp final : public IMatchIterator {
public:
    IMatchIteratorImp(const FormTrie& trie, std::shared_ptr<const char> walks, MatchSelection selection,
                      bool reverse)
        : walk_(trie, reverse), walks_(std::move(walks)), selection_(selection) {
        for (std::size_t i = 0; i < ahead_.size(); ++i) step();
    }

    bool hasMore() override {
        do {
            current_ = step();
        } while (current_ != nullptr && !selection_[current_->getMatchType()]);
        return current_ != nullptr;
    }

    MatchedElem* next() override { return current_; }

private:
    /// Elements lie scattered in memory, so each is fetched some steps before its turn.
    MatchedElem* step() {
        MatchedElem* coming = walk_.step();
        __builtin_prefetch(coming);
        return std::exchange(ahead_[steps_++ % ahead_.size()], coming);
    }

    FormTrie::Walk walk_;
    /// Keeps the trie from being laid out anew under the walk.
    std::shared_ptr<const char> walks_;
    std::array<MatchedElem*, kElementsAhead> ahead_{};
    std::size_t steps_ = 0;
    MatchSelection selection_;
    MatchedElem* current_ = nullptr;
};

/// The length of the "'s" or the lone apostrophe that ends a word at the start of the text, else 0.
std::size_t possessiveLength(std::string_view text) {
    if (text == "'s" || text.starts_with("'s ")) return 2;
    return text.starts_with("' ") ? 1 : 0;
}

}  // namespace

/// The search for the best element at one position of a text.
class TermMatcher::Search {
public:
    Search(const TermMatcher& matcher, const char* start, const char* end, MatchSelection selection,
           const NormalizationContext& context)
        : matcher_(matcher),
          trie_(matcher.trie_),
          context_(context),
          selection_(selection),
          start_(start),
          end_(end),
          bestEnd_(start) {
        if (matcher.wholeRangesOnly_) {
            lookUpWholeRange();
        } else if (matcher.hasWildcards_) {
            walk<true>({}, start);
        } else {
            walk<false>({}, start);
        }
    }

    /// Null when nothing matches.
    MatchedElem* element() const { return best_; }
    const char* matchEnd() const { return bestEnd_; }

private:
    void lookUpWholeRange() {
        FormTrie::Cursor cursor;
        for (const char* position = start_; position != end_; ++position) {
            if (!advance(cursor, *position)) return;
        }
        if (MatchedElem* element = trie_.elementAt(cursor)) record(element, end_);
    }

    /// Most matchers hold no wildcard, and their walk need not look for one at every byte.
    template <bool kWildcards>
    void walk(FormTrie::Cursor cursor, const char* position) {
        for (;;) {
            MatchedElem* element = trie_.elementAt(cursor);
            if (element != nullptr) {
                if (const char* end = acceptMatchEnd(position)) record(element, end);
            }

            const bool wildcardApplies = kWildcards && element == nullptr && position != start_;
            const bool wildcardFirst = wildcardApplies && position - start_ >= matcher_.depth_;
            if (wildcardFirst) offerWildcard(cursor, position);
            if (position != end_ && step<kWildcards>(cursor, position)) continue;
            if (wildcardApplies && !wildcardFirst) offerWildcard(cursor, position);
            return;
        }
    }

    /// Moves both on. False, with both unchanged, when no form goes on with the text.
    template <bool kWildcards>
    bool step(FormTrie::Cursor& cursor, const char*& position) {
        // NOLINTNEXTLINE(clang-analyzer-core.NullDereference): a null text is empty and takes no step.
        const char byte = *position;
        if (byte == ' ' || byte == '-' || byte == '\'') return stepBetweenWords<kWildcards>(cursor, position);
        if (!advance(cursor, byte)) return false;
        ++position;
        return true;
    }

    /// The same for the bytes that a form may spell differently, or lack.
    template <bool kWildcards>
    bool stepBetweenWords(FormTrie::Cursor& cursor, const char*& position) {
        const char byte = *position;
        if ((byte == ' ' || byte == '-') && !matcher_.strictHyphens_ && position != start_) {
            FormTrie::Cursor swapped = cursor;
            if (advance(swapped, byte == ' ' ? '-' : ' ')) {
                // The spelling of the text goes first, so that it wins a tie.
                if (advance(cursor, byte)) walk<kWildcards>(cursor, position + 1);
                cursor = swapped;
                ++position;
                return true;
            }
        }
        if (advance(cursor, byte)) {
            ++position;
            return true;
        }
        if (!matcher_.dropPossessive_ || position == start_) return false;
        const std::string_view rest(position, end_);
        const std::size_t dropped = rest == "'" ? 1 : possessiveLength(rest);
        position += dropped;
        return dropped > 0;
    }

    bool advance(FormTrie::Cursor& cursor, unsigned char byte) const {
        return trie_.advance(cursor, matcher_.fold_[byte]);
    }

    void offerWildcard(FormTrie::Cursor cursor, const char* position) {
        MatchedElem* element = advance(cursor, kWildcard) ? trie_.elementAt(cursor) : nullptr;
        if (element == nullptr) return;
        const char* end = acceptMatchEnd(position);
        while (end == nullptr) end = acceptMatchEnd(++position);
        record(element, end);
    }

    /// Where a match whose form ends at the position really ends, or null when it cannot end there.
    const char* acceptMatchEnd(const char* position) const {
        // Most forms end before a blank, which needs no further look.
        if (position == end_ || isPlainBlankBoundary(start_, position, end_)) return position;
        const TokenBoundary boundary = classifyTokenBoundary(context_, start_, position, end_);
        if (boundary == TokenBoundary::Inside) return nullptr;
        if (*position == '\'' &&
            (boundary == TokenBoundary::Possessive || boundary == TokenBoundary::ClosingApostrophe)) {
            if (!matcher_.skipPossessive_) return nullptr;
            return position + (boundary == TokenBoundary::Possessive ? 2 : 1);
        }
        return matcher_.skipMarks_ ? skipMark(position, end_) : position;
    }

    void record(MatchedElem* element, const char* end) {
        const MATCH_TYPE kind = element->getMatchType();
        if (end <= bestEnd_ || !selection_[kind] || (end[-1] == ' ' && kind != kMatchBlank)) return;
        best_ = element;
        bestEnd_ = end;
    }

    const TermMatcher& matcher_;
    const FormTrie& trie_;
    const NormalizationContext& context_;
    MatchSelection selection_;
    const char* start_;
    const char* end_;
    MatchedElem* best_ = nullptr;
    const char* bestEnd_;
};

TermMatcher::TermMatcher() : TermMatcher(kEnglish) {}

TermMatcher::TermMatcher(int language)
    : wholeRangesOnly_(language == kJapanese),
      strictHyphens_(wholeRangesOnly_),
      skipMarks_(!wholeRangesOnly_) {
    setCaseSensitive(wholeRangesOnly_);
}

void TermMatcher::setCaseSensitive(bool sensitive) {
    const CharClassTable& classes = CharClassTable::instance();
    for (std::size_t index = 0; index < fold_.size(); ++index) {
        const auto byte = static_cast<unsigned char>(index);
        fold_[byte] = sensitive ? byte : classes.toLower(byte);
    }
}

MatchedElem* TermMatcher::addTerm(MatchedElem* element) {
    std::string form = element->getForm();
    if (dropPossessive_) element->setNormalizing(normalizeTerm(element->getForm(), form, true, true));
    for (char& byte : form) byte = static_cast<char>(fold_[static_cast<unsigned char>(byte)]);
    hasWildcards_ = hasWildcards_ || form.ends_with(kWildcard);

    MatchedElem* stored = trie_.insert(form, element);
    return wholeRangesOnly_ ? element : stored;
}

bool TermMatcher::endsPlainly(std::string_view form) {
    // A match reaches the end of the text from an earlier element only over a possessive or a mark
    // such as "(tm)", whose first byte lies among the last four.
    constexpr std::size_t kLongestSkip = 4;
    if (form.empty() || form.back() == ' ' || form.back() == kWildcard) return false;
    for (std::size_t back = 1; back <= std::min(form.size(), kLongestSkip); ++back) {
        const char byte = form[form.size() - back];
        if (byte == '\'' || byte == '(' || byte == '[') return false;
    }
    return std::memchr(form.data(), '\0', form.size()) == nullptr;
}

void TermMatcher::foldForm(std::string_view form, std::string& out) const {
    const std::size_t start = out.size();
    out.resize(start + form.size());
    std::transform(form.begin(), form.end(), out.begin() + static_cast<std::ptrdiff_t>(start),
                   [this](char byte) { return static_cast<char>(fold_[static_cast<unsigned char>(byte)]); });
}

void TermMatcher::clear() {
    trie_ = {};
    hasWildcards_ = false;
}

void TermMatcher::enableTokens() {
    if (!wholeRangesOnly_) return;
    TermMatcher tokenizing;
    tokenizing.depth_ = depth_;
    tokenizing.skipPossessive_ = skipPossessive_;
    for (const auto elements = createFullIterator(); elements->hasMore();)
        tokenizing.addTerm(elements->next());
    *this = std::move(tokenizing);
}

void TermMatcher::matchRange(const char*& position, const char* end, TermMatchResult& result,
                             MatchSelection selection, const NormalizationContext* context) const {
    const Search search(*this, position, end, selection, *context);
    result = {};
    if (search.element() != nullptr) {
        result.elem_ = search.element();
        result.matchType_ = search.element()->getMatchType();
        result.matchedText_ = {position, search.matchEnd()};
    } else if (selection[kMatchWord] && position != end && !wholeRangesOnly_) {
        const PlainToken token = cutPlainToken(*context, position, end);
        result.matchType_ = token.kind;
        result.matchedText_ = token.text;
    } else {
        return;
    }
    position += result.matchedText_.size();
    result.found_ = true;
    result.coversWholeText_ = position == end;
}

void TermMatcher::matchText(std::string_view text, TermMatchResult& result, MatchSelection selection,
                            const NormalizationContext* context) const {
    const char* position = text.data();
    matchRange(position, position + text.size(), result, selection, context);
}

MatchedElem* TermMatcher::findWhole(std::string_view text, MatchSelection selection,
                                    const NormalizationContext* context) const {
    const char* end = text.data() + text.size();
    const Search search(*this, text.data(), end, selection, *context);
    return search.matchEnd() == end ? search.element() : nullptr;
}

void TermMatcher::visitInParallel(MatchSelection selection, int threads,
                                  const std::function<void(MatchedElem&)>& visit) const {
    const auto visitSelected = [&](MatchedElem* element) {
        if (element != nullptr && selection[element->getMatchType()]) visit(*element);
    };
    visitSelected(trie_.rootElement());
    constexpr int kFirstBytes = 256;
    // A walk's stack may fail to grow, and `visit` may throw: the first failure waits for the region's end.
    FirstError error;
#pragma omp parallel for num_threads(threads) schedule(dynamic)
    for (int byte = 0; byte < kFirstBytes; ++byte) {
        error.guard([&] {
            // As an iterator does, each element is fetched some steps before its turn.
            FormTrie::Walk walk(trie_, static_cast<unsigned char>(byte));
            std::array<MatchedElem*, kElementsAhead> ahead{};
            for (std::size_t steps = 0;; ++steps) {
                MatchedElem* coming = walk.step();
                __builtin_prefetch(coming);
                MatchedElem* element = std::exchange(ahead[steps % ahead.size()], coming);
                if (coming == nullptr && steps >= ahead.size() && element == nullptr) break;
                visitSelected(element);
            }
        });
    }
    error.rethrow();
}

// Japanese forms are listed in descending order.
std::unique_ptr<IMatchIterator> TermMatcher::createIterator(MatchSelection selection) const {
    return std::make_unique<IMatchIteratorImp>(trie_, walks_, selection, wholeRangesOnly_);
}

std::unique_ptr<IMatchIterator> TermMatcher::createReverseIterator(MatchSelection selection) const {
    return std::make_unique<IMatchIteratorImp>(trie_, walks_, selection, !wholeRangesOnly_);
}

bool TermMatcher::normalizeTerm(std::string_view term, std::string& out, bool keepHyphens,
                                bool dropPossessive) {
    if (term.starts_with('-')) {
        out = term;
        return false;
    }
    std::string normalized;
    for (std::string_view rest = term; !rest.empty();) {
        if (const std::size_t dropped = dropPossessive ? possessiveLength(rest) : 0) {
            rest.remove_prefix(dropped);
            continue;
        }
        const bool becomesBlank = rest.front() == '-' && !keepHyphens && !normalized.empty();
        normalized += becomesBlank ? ' ' : rest.front();
        rest.remove_prefix(1);
    }
    const bool changed = normalized != term;
    out = std::move(normalized);
    return changed;
}

}  // namespace OVEX
