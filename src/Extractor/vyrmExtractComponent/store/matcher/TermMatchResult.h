#pragma once

#include <string_view>

#include "vyrcore/MatchedElem.h"

namespace OVEX {

/// What one call of the term matcher found. It points into the text that was searched.
class TermMatchResult {
public:
    bool isFound() const { return found_; }
    /// Null for a plain token, and when nothing was found.
    MatchedElem* getMatchedElem() const { return elem_; }
    /// The kind of the element or of the plain token.
    MATCH_TYPE getMatchClass() const { return matchType_; }
    std::string_view getMatchedText() const { return matchedText_; }
    bool coversWholeText() const { return coversWholeText_; }

private:
    friend class TermMatcher;

    std::string_view matchedText_;
    MatchedElem* elem_ = nullptr;
    MATCH_TYPE matchType_ = kMatchSymbol;
    bool found_ = false;
    bool coversWholeText_ = false;
};

}  // namespace OVEX
