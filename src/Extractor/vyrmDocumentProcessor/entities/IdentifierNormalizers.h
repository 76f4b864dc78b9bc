// Addresses and numbers that name something. They need no definitions and never fail.
#pragma once

#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizer.h"

namespace OVEX {

/// Drops the scheme and the outer slashes: "http://host/docs/" becomes "host/docs".
class URLNormalizer : public NonLingEntityNormalizer {
public:
    using NonLingEntityNormalizer::NonLingEntityNormalizer;
    int normalize(std::string& text) override;
};

/// Separates the groups of digits in the way of the language.
class PhoneNumberNormalizer : public NonLingEntityNormalizer {
public:
    using NonLingEntityNormalizer::NonLingEntityNormalizer;
    int normalize(std::string& text) override;
};

/// Separates the groups of digits by hyphens.
class SocialSecurityDigitNormalizer : public NonLingEntityNormalizer {
public:
    using NonLingEntityNormalizer::NonLingEntityNormalizer;
    int normalize(std::string& text) override;
};

}  // namespace OVEX
