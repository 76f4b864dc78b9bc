#pragma once

#include <cstddef>
#include <deque>

#include "Extractor/vyrmExtractComponent/language/LanguageDictionnaryTerm.h"

namespace OVEX {

/// Owns entries at fixed addresses.
class LanguageDictionnaryTermFactory {
public:
    /// An empty entry of kind kMatchTerm, valid until the next recycle() or reset().
    LanguageDictionnaryTerm* createTerm() {
        if (used_ == terms_.size()) terms_.emplace_back();
        LanguageDictionnaryTerm& term = terms_[used_++];
        term.setMatchType(kMatchTerm);
        term.setNormalizing(true);
        term.assign({}, {});
        return &term;
    }

    /// Takes all entries back but keeps their memory, so that handing them out again allocates nothing.
    void recycle() { used_ = 0; }

    /// Destroys all entries.
    void reset() { *this = {}; }

private:
    std::deque<LanguageDictionnaryTerm> terms_;
    std::size_t used_ = 0;
};

}  // namespace OVEX
