#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Extractor/vyrmExtractComponent/store/matcher/FormTrie.h"
#include "Extractor/vyrmExtractComponent/store/matcher/IMatchIterator.h"
#include "Extractor/vyrmExtractComponent/store/matcher/MatchSelection.h"
#include "Extractor/vyrmExtractComponent/store/matcher/TermMatchResult.h"

namespace OVEX {

struct NormalizationContext;

/// Finds the longest stored form that starts at a position of a text and ends on a token boundary,
/// and cuts a plain token where there is none. A form that ends in '*' matches any continuation up
/// to the next boundary.
///
/// The elements are not owned and must outlive the matcher. Matching and iteration take no lock,
/// allocate nothing per match and may run on many threads, provided nothing is added meanwhile.
/// The context that a match takes must not be null.
class TermMatcher {
public:
    /// A matcher for English.
    TermMatcher();
    /// Japanese is not cut into tokens: its matcher only looks whole ranges up.
    explicit TermMatcher(int language);

    /// Returns the element that now stands for the form: one stored before, else the given one.
    MatchedElem* addTerm(MatchedElem* element);

    /// Whether the whole-text match of a form can only be the element filed under the form itself,
    /// whatever the matcher holds: the form is not empty, holds no NUL, and ends in no blank, wildcard,
    /// apostrophe or mark, which a match may stop before or reach past.
    static bool endsPlainly(std::string_view form);
    /// Whether findWhole() of a form that endsPlainly(), and addTerm() of an element with that form, come
    /// down to the one place of the form as foldForm() spells it, so that addFoldedTerm() stands for both.
    /// It stays true until a wildcard or a change of settings.
    bool findsPlainFormsByFolding() const {
        return !wholeRangesOnly_ && !hasWildcards_ && strictHyphens_ && !dropPossessive_;
    }
    /// Appends the form as the trie files it. Safe to call from many threads.
    void foldForm(std::string_view form, std::string& out) const;
    /// The element filed under a form that foldForm() made; when there is none, the given one, filed now.
    MatchedElem* addFoldedTerm(std::string_view foldedForm, MatchedElem* element) {
        return trie_.insert(foldedForm, element);
    }
    /// Makes room for that many more terms.
    void reserve(std::size_t termCount) { trie_.reserve(termCount); }
    void clear();
    /// Lays the forms out for matching, once they are all in. No match may run meanwhile. While an
    /// iterator is alive it does nothing, because the iterator walks the layout that it began on.
    void compact() {
        if (walks_.use_count() == 1) trie_.compact();
    }
    /// Turns a Japanese matcher into one for the other languages, with the same elements.
    void enableTokens();

    /// Matches at `position` and moves it past what was found. When the selection holds
    /// kMatchWord, a plain token stands in for a missing element, so at least one byte is consumed.
    void matchRange(const char*& position, const char* end, TermMatchResult& result, MatchSelection selection,
                    const NormalizationContext* context) const;
    /// Matches at the start of the text.
    void matchText(std::string_view text, TermMatchResult& result, MatchSelection selection,
                   const NormalizationContext* context) const;
    /// The element that spans the whole text, or null.
    MatchedElem* findWhole(std::string_view text, MatchSelection selection,
                           const NormalizationContext* context) const;

    /// Calls `visit` with each element of the selection, once, on that many threads and in no set order.
    /// The first exception, of `visit` or of the walk, ends the visit and is thrown once the threads are
    /// done; some elements are then left unvisited. Nothing may be added meanwhile.
    void visitInParallel(MatchSelection selection, int threads,
                         const std::function<void(MatchedElem&)>& visit) const;
    /// In ascending order of the lower-cased forms.
    std::unique_ptr<IMatchIterator> createIterator(MatchSelection selection) const;
    std::unique_ptr<IMatchIterator> createReverseIterator(MatchSelection selection) const;
    std::unique_ptr<IMatchIterator> createFullIterator() const { return createIterator(kSelectAll); }

    /// Within the first `depth` bytes of a form, a wildcard applies only where no other form goes
    /// on with the text; further in, it takes precedence. May be changed at any time.
    void setDepth(std::uint16_t depth) { depth_ = depth; }
    /// When off, a hyphen and a blank match each other.
    void setStrictHyphens(bool strict) { strictHyphens_ = strict; }
    bool isStrictHyphens() const { return strictHyphens_; }
    /// A match extends over a following "'s" or closing apostrophe.
    void setSkipPossessive(bool skip) { skipPossessive_ = skip; }
    /// A match extends over a following (r), (s), (c) or (tm).
    void setSkipMarks(bool skip) { skipMarks_ = skip; }
    /// Possessives are ignored in forms and texts. Set it before the first addTerm().
    void setDropPossessive(bool drop) { dropPossessive_ = drop; }
    bool isDroppingPossessive() const { return dropPossessive_; }
    /// Set it before the first addTerm().
    void setCaseSensitive(bool sensitive);

    /// Copies the term with hyphens turned into blanks and possessives dropped, as asked. Returns
    /// whether anything changed; a term that starts with a hyphen never does.
    static bool normalizeTerm(std::string_view term, std::string& out, bool keepHyphens, bool dropPossessive);

private:
    class Search;

    FormTrie trie_;
    /// Each iterator holds a share of it, so its count tells the iterators that are alive.
    std::shared_ptr<const char> walks_ = std::make_shared<const char>();
    std::array<unsigned char, 256> fold_{};
    std::uint16_t depth_ = 5;
    bool wholeRangesOnly_;
    bool strictHyphens_;
    bool skipMarks_;
    bool skipPossessive_ = false;
    bool dropPossessive_ = false;
    bool hasWildcards_ = false;
};

}  // namespace OVEX
