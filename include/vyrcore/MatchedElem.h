#pragma once

#include <cstdint>

#include "common/Export.h"
#include "vyrcore/SharedValue.h"

namespace OVEX {

/// The kind of a dictionary element, or of a stretch of text that no element matches.
enum MATCH_TYPE : std::int32_t {
    kMatchSymbol = 0,          ///< a run of one repeated symbol
    kMatchBlank = 1,           ///< a run of one blank or control byte
    kMatchWord = 2,            ///< a word that is not in the dictionary
    kMatchParagraphBreak = 3,  ///< an empty line
    kMatchSentenceBreak = 4,   ///< a line end or closing punctuation
    kMatchExcludedTerm = 5,    ///< a term of the type "AntiLink"
    kMatchTerm = 6,            ///< a typed term, or an entry of a language dictionary
    kMatchLeadTerm = 7,        ///< a lead term made by grouping
    kMatchPseudoTerm = 8,      ///< a text that fills a relation's slot without being a term
    kMatchRareTerm = 9,        ///< a term whose group stays below the frequency threshold
};

/// Something that a term matcher can find in a text by its form.
class OVEX_API MatchedElem {
public:
    MatchedElem() = default;
    explicit MatchedElem(MATCH_TYPE kind) : kind_(kind) {}
    MatchedElem(const MatchedElem&) = default;
    MatchedElem& operator=(const MatchedElem&) = default;
    virtual ~MatchedElem() = default;

    virtual const char* getForm() const = 0;

    MATCH_TYPE getMatchType() const { return kind_.get(); }
    void setMatchType(MATCH_TYPE kind) { kind_.set(kind); }

    /// Whether a matcher that drops possessives reads the form without them.
    bool isNormalizing() const { return normalizing_; }
    void setNormalizing(bool normalizing) { normalizing_ = normalizing; }

private:
    SharedValue<MATCH_TYPE> kind_{kMatchWord};
    bool normalizing_ = true;
};

}  // namespace OVEX
