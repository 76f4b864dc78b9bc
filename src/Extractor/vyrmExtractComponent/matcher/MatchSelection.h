#pragma once

#include <bitset>

#include "vyrcore/MatchedElem.h"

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

}  // namespace OVEX
