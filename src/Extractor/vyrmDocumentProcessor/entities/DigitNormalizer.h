#pragma once

#include <string>
#include <string_view>

#include "Extractor/vyrmDocumentProcessor/entities/LongestFirst.h"
#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizer.h"

namespace OVEX {

class NumberAccumulator;

/// What to make of the comma in "2,500".
enum class DecimalComma { Off, On };

/// Numbers, in digits or in words: "1,000", "one thousand" and "1000th" all become "1000". The other
/// normalizers read their numbers through this one.
class DigitNormalizer : public LoadingNormalizer {
public:
    static constexpr int kNoNumber = -1;

    using LoadingNormalizer::LoadingNormalizer;

    /// Takes "word:kind:value"; any other line is reported on standard output.
    void init(const std::string& line) override;

    /// Never fails: what is no number is its own normal form.
    int normalize(std::string& text) override;

    /// The normal form of a number; the text itself when it can't be read.
    std::string normalizeNumber(std::string_view text, DecimalComma decimalComma) const;

    /// Reads a number that is written wholly or partly in words. Its value is the result × 10^`exponent`;
    /// kNoNumber when the text is no such number or too large.
    int readNumberWords(std::string_view text, int& exponent, DecimalComma decimalComma) const;

private:
    enum class Kind { Num, Prefix, PowPrefix, Suffix, Invert, Sub };
    struct NumberWord {
        Kind kind;
        int value;
    };

    bool define(std::string_view line);
    bool takeLastPart(std::string_view& text, NumberAccumulator& number) const;
    static bool apply(const NumberWord& word, NumberAccumulator& number);

    LongestFirst<NumberWord> words_;
};

}  // namespace OVEX
