#pragma once

#include "Extractor/vyrmExtractComponent/matcher/TermMatcher.h"

namespace OVEX {

/// Keeps "ice-cream" and "ice cream" apart for as long as it lives, and leaves strict hyphens off.
class StrictHyphensScope {
public:
    explicit StrictHyphensScope(TermMatcher& matcher) : matcher_(matcher) { matcher_.setStrictHyphens(true); }
    StrictHyphensScope(const StrictHyphensScope&) = delete;
    StrictHyphensScope& operator=(const StrictHyphensScope&) = delete;
    ~StrictHyphensScope() { matcher_.setStrictHyphens(false); }

private:
    TermMatcher& matcher_;
};

}  // namespace OVEX
