// A date is read in two passes. The first takes the parts whose role is evident: a month word, an ordinal,
// a number too large for a day. The second deals out the remaining numbers in the order of the language.

#include "Extractor/vyrmDocumentProcessor/entities/DateNormalizer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/entities/DigitNormalizer.h"
#include "Extractor/vyrmDocumentProcessor/entities/TwoDigits.h"
#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr int kMaxDay = 31;
constexpr int kNoYear = -1;
constexpr std::size_t kMaxDateLength = 127;
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kSeparators = " ./-,";

bool isAllDigits(std::string_view text) { return std::ranges::all_of(text, isAsciiDigit); }

/// "5 mai 1.998" has a point in its year, whereas the points of "5.5.1998" separate.
void removeThousandsPoints(std::string& text) {
    // In "5 mai 1.998" the point has a digit before it and the three bytes "998" after it, so the
    // year becomes "1998". This must happen before tokenize(), which would cut at the point.
    if (text.find_first_not_of("0123456789.") == text.npos) return;
    for (std::size_t at = text.find('.'); at != text.npos; at = text.find('.', at + 1)) {
        const std::string_view after = std::string_view(text).substr(at + 1);
        const bool isGroup = after.size() == 3 || (after.size() > 3 && isAllDigits(after.substr(0, 3)));
        if (isGroup && (at == 0 || isAsciiDigit(text[at - 1]))) text.erase(at, 1);
    }
}

// Looks for a comma right behind a byte that is no separator, as in "May 5, 07"; normalize() then
// takes the last number for the year, however small it is.
bool hasCommaAfterToken(std::string_view text) {
    const auto endsToken = [](char before, char byte) {
        return byte == ',' && !containsChar(kSeparators, before);
    };
    return std::ranges::adjacent_find(text, endsToken) != text.end();
}

/// Cuts at the separators, and between the word and the number of "jan5".
std::vector<std::string> tokenize(std::string_view text) {
    std::vector<std::string> tokens;
    for (const std::string& piece : splitString(text, kSeparators)) {
        // The minimum turns "no digit" into the piece's length, so a plain word stays one token.
        // "5th" starts with its digit and stays whole too, which lets readEvidentPart() see the
        // ordinal.
        const std::size_t digit = std::min(piece.find_first_of(kDigits), piece.size());
        if (digit > 0) tokens.push_back(piece.substr(0, digit));
        if (digit < piece.size()) tokens.push_back(piece.substr(digit));
    }
    return tokens;
}

std::string slashed(int first, int second, int third) {
    return twoDigits(first) + '/' + twoDigits(second) + '/' + twoDigits(third);
}

}  // namespace

// A day or month of 0 is still open. Both passes fill the same record, and the second relies on
// what the first has left at 0 or kNoYear.
struct DateNormalizer::Reading {
    int day = 0;
    int month = 0;
    int year = kNoYear;
    bool yearWasThird = false;
    /// The numbers whose role the first pass left open.
    std::vector<int> numbers;

    // Stores the number even when it is too large; the caller must stop on false, and normalize()
    // then leaves the text as it was.
    bool setDay(int number) {
        day = number;
        return number <= kMaxDay;
    }
};

void DateNormalizer::init(const std::string& line) {
    const std::vector<std::string> pieces = splitString(line, ":");
    if (pieces.size() < 2) return;
    if (pieces[0] == "format" && pieces[1] == "US") usFormat_ = true;

    const int month = stringToInt(pieces[0]);
    if (month < 1 || month > kMonths) return;
    monthNames_[month - 1] = pieces[1];
    // Starts at 1, so the name itself is a month word as well. A word that two months share keeps
    // the month that was defined first.
    for (std::size_t i = 1; i < pieces.size(); ++i) monthWords_.emplace(pieces[i], month);
}

/// Any beginning of a month word will do, in either case of any letter ("DÉC"); 0 for none.
int DateNormalizer::findMonth(std::string_view word) const {
    const CharClassTable& chars = CharClassTable::instance();
    const auto sameLetter = [&](char a, char b) { return chars.toLower(a) == chars.toLower(b); };
    // The map runs in descending order, which settles beginnings that fit several months: with the
    // full English names, "ju" meets "june" before "july" and gives 6.
    for (const auto& [monthWord, month] : monthWords_) {
        if (word.size() <= monthWord.size() &&
            std::ranges::equal(word, std::string_view(monthWord).substr(0, word.size()), sameLetter))
            return month;
    }
    return 0;
}

/// False when the token can't belong to a date.
bool DateNormalizer::readEvidentPart(const std::string& token, std::size_t place, Reading& date) const {
    const int value = stringToInt(token);
    // No number at the front: a month word, or else a day in words. A token of zeros comes here
    // too and fails the date, because readNumberWords() turns down plain digits.
    if (value == 0) {
        // The exchange hands back the month read before, so a second month word makes this false.
        if (const int month = findMonth(token)) return std::exchange(date.month, month) == 0;
        int exponent = 0;
        date.day = digits().readNumberWords(token, exponent, DecimalComma::On);
        return date.day != DigitNormalizer::kNoNumber;
    }
    if (!isAllDigits(token)) {
        date.day = value;
    } else if (date.year == kNoYear && value > kMaxDay) {
        date.year = value;
        date.yearWasThird = place == 2;
    } else {
        date.numbers.push_back(value);
    }
    return true;
}

// Fills the first open part: "5.1.1998" arrives with its year set, so 5 becomes the day and 1 the
// month. The month's range is checked later, in normalize().
bool DateNormalizer::readDayFirstNumber(int number, Reading& date) {
    if (date.day == 0) return date.setDay(number);
    if (date.month == 0) {
        date.month = number;
    } else if (date.year == kNoYear) {
        date.year = number;
    }
    return true;
}

bool DateNormalizer::readEnglishNumber(int number, Reading& date) const {
    // The year comes first, so in "May 5" the 5 lands here; print() then gives the month's name
    // and "05", just as it would for a day.
    if (date.year == kNoYear) {
        date.year = number;
        return true;
    }
    if (date.month != 0) return date.day == 0 && date.setDay(number);

    const bool canBeMonth = number <= kMonths;
    const bool canBeDay = date.day == 0 && number <= kMaxDay;
    // "05/06/1998" is 5 June, or May 6 in the US format. With the year in front, as in
    // "1998/05/06", the month comes first in both.
    const bool isDayFirst = date.yearWasThird && !usFormat_;
    if (canBeMonth && !(isDayFirst && canBeDay)) {
        date.month = number;
    } else if (isDayFirst && !canBeDay) {
        // "12/25/1998": what was taken for the day must have been the month.
        date.month = date.day;
        return date.setDay(number);
    } else if (canBeDay || (date.yearWasThird && date.day == 0)) {
        return date.setDay(number);
    }
    return true;
}

std::string DateNormalizer::print(const Reading& date) const {
    // The month must be from 1 to 12, which normalize() checks before it calls this.
    const std::string& name = monthNames_[date.month - 1];
    const bool isEnglish = language() == kEnglish;
    if (date.day == 0) return date.year == kNoYear ? name : name + ' ' + twoDigits(date.year);
    if (date.year == kNoYear)
        return isEnglish ? name + ' ' + twoDigits(date.day) : std::to_string(date.day) + ' ' + name;
    if (!isEnglish) return slashed(date.day, date.month, date.year);
    return usFormat_ ? slashed(date.month, date.day, date.year) : slashed(date.year, date.month, date.day);
}

int DateNormalizer::normalize(std::string& text) {
    std::string cleaned = text;
    replaceAll(cleaned, "of", "");
    // Left in, "de" would pass findMonth() as the beginning of a word such as "dezembro", and the
    // real month would then count as a second one.
    replaceAll(cleaned, "de ", "");
    removeThousandsPoints(cleaned);
    const std::vector<std::string> tokens = tokenize(cleaned);

    Reading date;
    std::size_t count = tokens.size();
    // The comma follows a byte of some token, so back() has one to return. In "May 5, 07" this
    // sets the year to 7 and leaves 5 for the day; otherwise readEnglishNumber() would make 5 the
    // year.
    if (hasCommaAfterToken(cleaned) && stringToInt(tokens.back()) != 0)
        date.year = stringToInt(tokens[--count]);
    for (std::size_t place = 0; place < count; ++place) {
        if (!readEvidentPart(tokens[place], place, date)) return kNotNormalized;
    }
    // "5/6/07" becomes "05/06/07", while two numbers, or a text without tokens, stay as they are.
    if (date.numbers.size() == tokens.size()) {
        // Nothing tells the parts apart, so they keep their order.
        if (tokens.size() == 3) text = slashed(date.numbers[0], date.numbers[1], date.numbers[2]);
        return kNormalized;
    }
    for (const int number : date.numbers) {
        const bool fits =
            language() == kEnglish ? readEnglishNumber(number, date) : readDayFirstNumber(number, date);
        if (!fits) return kNormalized;
    }
    // Catches a date without a month, and one like "5/25/1998" read with the day first, whose 25
    // ended up as the month.
    if (date.month < 1 || date.month > kMonths) return kNormalized;
    if (std::string printed = print(date); printed.size() <= kMaxDateLength) text = std::move(printed);
    return kNormalized;
}

}  // namespace OVEX
