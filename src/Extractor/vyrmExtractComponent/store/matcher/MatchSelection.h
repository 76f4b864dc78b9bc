#pragma once

#include <bitset>

#include "vyrcore/MatchedElem.h"
#include "vyrcore/TypeIds.h"

namespace OVEX {

/// The kinds that a lookup or an iteration accepts: bit k stands for the MATCH_TYPE k.
using MatchSelection = std::bitset<kMatchRareTerm + 1>;

template <typename... Kinds>
constexpr MatchSelection selectKinds(Kinds... kinds) {
    return MatchSelection{((1ULL << kinds) | ...)};
}

inline constexpr MatchSelection kSelectAll{~0ULL};
inline constexpr MatchSelection kSelectPlainTerms = selectKinds(kMatchTerm);
inline constexpr MatchSelection kSelectTerms = selectKinds(kMatchTerm, kMatchLeadTerm);
inline constexpr MatchSelection kSelectTermsAndExcluded =
    selectKinds(kMatchExcludedTerm, kMatchTerm, kMatchLeadTerm);
inline constexpr MatchSelection kSelectTermsAndPseudo =
    selectKinds(kMatchTerm, kMatchLeadTerm, kMatchPseudoTerm);

constexpr bool isBreak(MATCH_TYPE kind) {
    return kind == kMatchParagraphBreak || kind == kMatchSentenceBreak;
}

/// The kind of a new term of that type.
constexpr MATCH_TYPE kindOfTerm(int typeId) {
    return typeId == kAntiLinkTypeId ? kMatchExcludedTerm : kMatchTerm;
}

}  // namespace OVEX
