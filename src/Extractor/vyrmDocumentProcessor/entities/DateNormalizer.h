#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizer.h"

namespace OVEX {

/// "January 5, 1998" becomes "1998/01/05", and "5 janvier 1998" "05/01/1998". A date without its day or
/// year keeps the name of its month.
class DateNormalizer : public LoadingNormalizer {
public:
    static constexpr int kMonths = 12;

    using LoadingNormalizer::LoadingNormalizer;

    /// Takes "1:january:jan", whose first word is the month's name, or "format:US".
    void init(const std::string& line) override;

    /// Fails on two months or an unknown word. Numbers that make no date are their own normal form.
    int normalize(std::string& text) override;

private:
    struct Reading;

    int findMonth(std::string_view word) const;
    bool readEvidentPart(const std::string& token, std::size_t place, Reading& date) const;
    bool readEnglishNumber(int number, Reading& date) const;
    static bool readDayFirstNumber(int number, Reading& date);
    std::string print(const Reading& date) const;

    /// English dates are read and printed with the month first.
    bool usFormat_ = false;
    std::map<std::string, int, std::greater<>> monthWords_;
    std::array<std::string, kMonths> monthNames_;
};

}  // namespace OVEX
