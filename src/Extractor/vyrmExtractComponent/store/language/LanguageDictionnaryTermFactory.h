#pragma once

#include <deque>

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnaryTerm.h"

namespace OVEX {

/// Owns entries at fixed addresses.
class LanguageDictionnaryTermFactory {
public:
    /// An empty entry of kind kMatchTerm, valid until the next reset().
    LanguageDictionnaryTerm* createTerm() { return &terms_.emplace_back(); }
    void reset() { terms_.clear(); }

private:
    std::deque<LanguageDictionnaryTerm> terms_;
};

}  // namespace OVEX
