// A number with a unit. The definition lines of units read "symbol:variant:variant...", and a variant found
// in a text gives way to its symbol.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/entities/LongestFirst.h"
#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizer.h"

namespace OVEX {

/// The last word is the unit, and stays: "ten days" becomes "10 days".
class NumberBasedNormalizer : public NonLingEntityNormalizer {
public:
    using NonLingEntityNormalizer::NonLingEntityNormalizer;
    int normalize(std::string& text) override;
};

using DelayNormalizer = NumberBasedNormalizer;

/// "five units" and "5 unit" become "5 units".
class UnitNormalizer : public NonLingEntityNormalizer {
public:
    using NonLingEntityNormalizer::NonLingEntityNormalizer;
    int normalize(std::string& text) override;
};

/// "25 percent" becomes "25%".
class PercentNormalizer : public LoadingNormalizer {
public:
    using LoadingNormalizer::LoadingNormalizer;
    void init(const std::string& line) override;
    int normalize(std::string& text) override;

private:
    const std::string* takeSymbol(std::string& text) const;

    std::map<std::string, std::string, std::greater<>> variants_;
    std::vector<std::string> symbols_;
};

/// "25 dollars" becomes "$25" in English and "25$" in the other languages.
class CurrencyNormalizer : public LoadingNormalizer {
public:
    using LoadingNormalizer::LoadingNormalizer;
    void init(const std::string& line) override;
    int normalize(std::string& text) override;

private:
    const std::string* takeSymbol(std::string& text) const;

    LongestFirst<std::string> variants_;
    std::vector<std::string> symbols_;
};

/// "twelve kilometres" becomes "12km".
class WeightMeasureNormalizer : public LoadingNormalizer {
public:
    using LoadingNormalizer::LoadingNormalizer;
    void init(const std::string& line) override;
    int normalize(std::string& text) override;

private:
    const std::string* takeSymbol(std::string& text) const;

    LongestFirst<std::string> variants_;
    std::vector<std::string> symbols_;  ///< In the order in which they are tried.
    bool symbolsSorted_ = false;
};

}  // namespace OVEX
