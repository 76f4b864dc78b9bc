#pragma once

#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"

namespace OVEX {

/// Keeps "ice-cream" and "ice cream" apart for as long as it lives, and leaves strict hyphens off.
class StrictHyphensScope {
public:
    explicit StrictHyphensScope(VyrmDico& dico) : dico_(dico) { dico_.setStrictHyphens(true); }
    StrictHyphensScope(const StrictHyphensScope&) = delete;
    StrictHyphensScope& operator=(const StrictHyphensScope&) = delete;
    ~StrictHyphensScope() { dico_.setStrictHyphens(false); }

private:
    VyrmDico& dico_;
};

}  // namespace OVEX
