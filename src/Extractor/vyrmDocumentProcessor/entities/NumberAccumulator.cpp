#include "Extractor/vyrmDocumentProcessor/entities/NumberAccumulator.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace OVEX {
namespace {

// The greatest power of ten that 32 bits hold.
constexpr int kMaxShift = 9;
// Far beyond any number that can be printed; it only keeps the sums of powers in range.
constexpr int kMaxExponent = 1000;

bool fits(std::int64_t value) { return std::abs(value) <= std::numeric_limits<std::int32_t>::max(); }

std::int64_t powerOfTen(int exponent) {
    std::int64_t power = 1;
    for (; exponent > 0; --exponent) power *= 10;
    return power;
}

}  // namespace

bool NumberAccumulator::takePendingExponent() {
    if (pendingExponent_ == 0) return true;
    const int shift = pendingExponent_ - exponent_;
    if (shift > kMaxShift) return false;
    const std::int64_t power = powerOfTen(shift);
    if (power > scale_) multiplier_ = 1;
    multiplier_ *= power;
    scale_ = power;
    pendingExponent_ = 0;
    return fits(multiplier_);
}

bool NumberAccumulator::addValue(std::int64_t value, int decimals) {
    value += pendingAddend_;
    pendingAddend_ = 0;
    if (!fits(value) || decimals > kMaxShift || !takePendingExponent()) return false;

    if (total_ == 0) {
        // "3.5 million" is 35 × 10^5. Once there is a total, its exponent has to stay.
        const int absorbed = std::min(exponent_, decimals);
        exponent_ -= absorbed;
        decimals -= absorbed;
    }
    const std::int64_t part = multiplier_ * value / powerOfTen(decimals);
    if (!fits(part)) return false;
    total_ = smallerMultiplies_ && part <= total_ ? total_ * part : total_ + part;
    return fits(total_);
}

bool NumberAccumulator::applyPower(int power) {
    if (power < 0 || power > kMaxExponent) return false;
    // A greater power closes the parts after it: "mille cent" has no value for "cent".
    while (!powers_.empty() && powers_.back() < power) {
        if (!finish()) return false;
        powers_.pop_back();
    }
    powers_.push_back(power);
    pendingExponent_ = std::accumulate(powers_.begin(), powers_.end(), 0);
    multiplier_ = 1;
    if (total_ == 0) exponent_ = pendingExponent_;
    return pendingExponent_ <= kMaxExponent;
}

bool NumberAccumulator::applyPrefix(int value) {
    if (value <= 0) return false;
    if (value > scale_) multiplier_ = 1;
    multiplier_ *= value;
    scale_ = value;
    pendingExponent_ = value;
    return fits(multiplier_);
}

}  // namespace OVEX
