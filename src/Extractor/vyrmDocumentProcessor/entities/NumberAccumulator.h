#pragma once

#include <cstdint>
#include <vector>

namespace OVEX {

/// Sums up a number from its words, which arrive from the last to the first: "two thousand three hundred"
/// as hundred, three, thousand, two. The value is total() × 10^exponent(), where the exponent is that of the
/// number's lowest part, so that "five trillion" fits although the total has only 32 bits.
///
/// A step answers false when the number can no longer be held; the accumulator is then of no further use.
class NumberAccumulator {
public:
    /// In English a value before a greater one multiplies it: "two dozen".
    explicit NumberAccumulator(bool smallerMultiplies) : smallerMultiplies_(smallerMultiplies) {}

    /// Takes the number value / 10^decimals.
    bool addValue(std::int64_t value, int decimals = 0);
    /// Takes a word that stands for 10^power.
    bool applyPower(int power);
    bool applyPrefix(int value);
    /// Takes an ending that adds to the value before it: "teen".
    void applySuffix(int addend) { pendingAddend_ = addend; }
    void invert() { total_ = -total_; }
    /// Supplies the "one" that a leading "hundred" leaves unsaid.
    bool finish() { return pendingExponent_ == 0 || addValue(1); }

    int total() const { return static_cast<int>(total_); }
    int exponent() const { return exponent_; }

private:
    bool takePendingExponent();

    bool smallerMultiplies_;
    std::int64_t total_ = 0;
    std::int64_t multiplier_ = 1;
    std::int64_t scale_ = 0;
    std::int64_t pendingAddend_ = 0;
    int pendingExponent_ = 0;
    int exponent_ = 0;
    /// The powers that govern the next value, the outermost first: 3 and 2 for the "two" of "two hundred
    /// three thousand".
    std::vector<int> powers_;
};

}  // namespace OVEX
