#pragma once

#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizer.h"

namespace OVEX {

/// "quarter to five" becomes "04:45:00". English counts to twelve and adds "a.m." or "p.m." when the text
/// tells which; the other languages count to 24.
class TimeNormalizer : public NonLingEntityNormalizer {
public:
    using NonLingEntityNormalizer::NonLingEntityNormalizer;

    /// Fails on a text without an hour.
    int normalize(std::string& text) override;
};

}  // namespace OVEX
