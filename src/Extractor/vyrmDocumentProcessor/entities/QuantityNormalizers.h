// The normalizers of a number with a unit.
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

/// Reads lines of the form "symbol:variant:variant...". A variant found in a text gives way to its symbol.
class SymbolNormalizer : public LoadingNormalizer {
public:
    using LoadingNormalizer::LoadingNormalizer;
    void init(const std::string& line) final;

protected:
    virtual void addVariant(std::string variant, const std::string& symbol) = 0;

    std::vector<std::string> symbols_;
};

/// "25 percent" becomes "25%".
class PercentNormalizer : public SymbolNormalizer {
public:
    using SymbolNormalizer::SymbolNormalizer;
    int normalize(std::string& text) override;

private:
    void addVariant(std::string variant, const std::string& symbol) override {
        variants_.emplace(variant, symbol);
    }
    const std::string* takeSymbol(std::string& text) const;

    std::map<std::string, std::string, std::greater<>> variants_;
};

/// "25 dollars" becomes "$25" in English and "25$" in the other languages.
class CurrencyNormalizer : public SymbolNormalizer {
public:
    using SymbolNormalizer::SymbolNormalizer;
    int normalize(std::string& text) override;

private:
    void addVariant(std::string variant, const std::string& symbol) override {
        variants_.add(variant, symbol);
    }
    const std::string* takeSymbol(std::string& text) const;

    LongestFirst<std::string> variants_;
};

/// "twelve kilometres" becomes "12km".
class WeightMeasureNormalizer : public SymbolNormalizer {
public:
    using SymbolNormalizer::SymbolNormalizer;
    int normalize(std::string& text) override;

private:
    void addVariant(std::string variant, const std::string& symbol) override;

    LongestFirst<std::string> variants_;
    /// How many of the symbols are in the order in which they are tried.
    std::size_t sortedSymbols_ = 0;
};

}  // namespace OVEX
