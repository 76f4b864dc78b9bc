// A number in words is read without its blanks and from its end, so that "twenty-one", "twenty one" and
// "einundzwanzig" need no tokenizer: each step cuts off the longest known word, or a run of digits.

#include "Extractor/vyrmDocumentProcessor/entities/DigitNormalizer.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "Extractor/vyrmDocumentProcessor/entities/NumberAccumulator.h"
#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::size_t kMaxWordLength = 31;
constexpr std::size_t kMaxNumberLength = 31;
constexpr std::string_view kNumericBytes = "0123456789,. +-";
constexpr std::string_view kSeparators = ",.";
/// Also the start of "deux": it goes only where no letter follows.
constexpr std::string_view kFrenchDe = " de";
constexpr std::string_view kOrdinalEndings[] = {"st", "nd", "rd", "th"};
// The blanks confine most of these to whole words: the "and" of "thousand" has none before it and
// stays.
constexpr std::string_view kJoiners[] = {" and ", " a ",  " of ", " und ", " de ", kFrenchDe, " d' ",
                                         " d'",   " et ", " y ",  " e ",   " di ", " en ",    "-en-"};

bool isNumeric(std::string_view text) { return text.find_first_not_of(kNumericBytes) == text.npos; }

void removeBytes(std::string& text, std::string_view bytes) {
    std::erase_if(text, [&](char byte) { return containsChar(bytes, byte); });
}

void removeTrailingZeros(std::string& text) { text.resize(trimRight(text, "0").size()); }

/// Decides whether the last comma or point, at `last`, groups thousands or starts the decimals.
void resolveSeparators(std::string& text, std::size_t last, DecimalComma decimalComma) {
    const char separator = text[last];
    const std::string_view before = std::string_view(text).substr(0, last);
    const std::string_view after = std::string_view(text).substr(last + 1);
    const std::size_t previous = before.find_last_of(kSeparators);

    if (previous == text.npos && after.size() == 3) {
        // "2,500" could be either, and stays in doubt unless the caller knows better.
        if (separator == ',' && decimalComma == DecimalComma::On) {
            text[last] = '.';
        } else if (after == "000") {
            // "2,000" and "2.000" become "2000", as three zeros would say nothing as decimals. The
            // comma gets here only with DecimalComma::Off.
            text.erase(last, 1);
        }
    } else if (previous == text.npos) {
        // A lone separator without exactly three bytes after it starts decimals: "2,50" becomes
        // "2.5". "3,0" shrinks to "3." and then loses its point.
        text[last] = '.';
        removeTrailingZeros(text);
        if (text.ends_with('.')) text.pop_back();
    } else if (text[previous] == separator) {
        // A separator that repeats can only group: "1,234,567" becomes "1234567".
        removeBytes(text, kSeparators);
    } else {
        // Two different separators: the last starts the decimals and the other groups, so
        // "1.234,50" becomes "1234.5". "1,234.00" ends as "1234." here, and normalizeSeparators()
        // takes off the point.
        std::erase(text, separator == ',' ? '.' : ',');
        std::ranges::replace(text, ',', '.');
        removeTrailingZeros(text);
    }
}

void normalizeSeparators(std::string& text, DecimalComma decimalComma) {
    replaceAll(text, ". ", " ");
    const std::size_t last = text.find_last_of(kSeparators);
    if (last != text.npos) resolveSeparators(text, last, decimalComma);
    // Both checks for an empty text are needed, since resolveSeparators() leaves nothing of a lone
    // ".".
    if (!text.empty() && containsChar(kSeparators, text.back())) text.pop_back();
    if (!text.empty() && containsChar(kSeparators, text.front())) text.insert(0, 1, '0');
}

std::string normalizeDigits(std::string text, DecimalComma decimalComma) {
    removeBytes(text, " +");
    if (text.ends_with('-')) text.pop_back();
    normalizeSeparators(text, decimalComma);

    const std::size_t first = text.find_first_not_of('0');
    if (first == text.npos) return "0";
    // "007" becomes "7", but "00.5" keeps the zero before its point and becomes "0.5".
    const bool keepsOneZero = first > 0 && containsChar(kSeparators, text[first]);
    return text.substr(keepsOneZero ? first - 1 : first);
}

void removeWord(std::string& text, std::string_view word) {
    const CharClassTable& chars = CharClassTable::instance();
    // " de" in "cent deux" is stepped over because a letter follows; at the end of the text or
    // before a digit it is erased.
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at)) {
        const std::size_t end = at + word.size();
        if (end < text.size() && chars.isLetter(text[end])) {
            at = end;
        } else {
            text.erase(at, word.size());
        }
    }
}

/// Closes up the words of a number, without "and" and its like.
void joinWords(std::string& text) {
    for (const std::string_view joiner : kJoiners) {
        if (joiner == kFrenchDe) {
            removeWord(text, joiner);
        } else {
            replaceAll(text, joiner, "");
        }
    }
    // Takes the joining "en" out of the Dutch compounds, so that "tweeentwintig" becomes
    // "tweetwintig" and splits into known words.
    replaceAll(text, "tweeen", "twee");
    replaceAll(text, "drieen", "drie");
    // Has to come last, because the joiners above are recognised by their blanks and hyphens.
    removeBytes(text, " -");
}

/// The int that the text begins with; nothing when there is none or it is out of range.
std::optional<int> leadingInt(std::string_view text) {
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc{}) return std::nullopt;
    return value;
}

/// Cuts "21", "21st" or "3.5" off the end of the text.
bool takeDigits(std::string_view& text, NumberAccumulator& number) {
    if (std::ranges::any_of(kOrdinalEndings,
                            [&](std::string_view ending) { return text.ends_with(ending); })) {
        // Each ending is two bytes long. It goes even when no digits precede it; the run is then
        // empty and the reading fails below.
        text.remove_suffix(2);
    }
    const std::string_view rest = trimRight(text, "0123456789.");
    std::string run(text.substr(rest.size()));
    text = rest;

    const std::size_t point = run.find('.');
    // "3.5" is handed on as 35 with one decimal. A run with two points is refused, as is one that
    // is empty, zero or too large for an int.
    const int decimals = point == run.npos ? 0 : static_cast<int>(run.size() - point - 1);
    if (std::erase(run, '.') > 1) return false;
    const int value = leadingInt(run).value_or(0);
    return value != 0 && number.addValue(value, decimals);
}

}  // namespace

void DigitNormalizer::init(const std::string& line) {
    if (!define(line)) {
        std::fprintf(stderr, "Badly formatted line: %s in normalization initialization file: \n",
                     line.c_str());
    }
}

bool DigitNormalizer::define(std::string_view line) {
    static constexpr std::pair<std::string_view, Kind> kKinds[] = {
        {"num", Kind::Num},       {"prefix", Kind::Prefix}, {"powprefix", Kind::PowPrefix},
        {"suffix", Kind::Suffix}, {"invert", Kind::Invert}, {"sub", Kind::Sub},
    };
    const std::vector<std::string_view> fields = splitFields(line, ':');
    if (fields.size() < 3 || fields[0].size() > kMaxWordLength) return false;

    // The text loses its blanks before the look-up, so the word must lose them too. It has to be
    // defined in lower case, because only the text is lowered.
    std::string word(fields[0]);
    std::erase(word, ' ');
    if (word.ends_with('.')) word.pop_back();
    const auto* kind = std::ranges::find(kKinds, fields[1], &std::pair<std::string_view, Kind>::first);
    // std::from_chars accepts neither leading blanks nor a plus sign, hence the trimming.
    const std::optional<int> value = leadingInt(trimLeft(fields[2], " \t+"));
    // An empty word would fit the end of every text and cut nothing off, and the loop in
    // readNumberWords() would not end.
    if (word.empty() || kind == std::end(kKinds) || !value) return false;

    words_.add(std::move(word), {kind->second, *value});
    return true;
}

int DigitNormalizer::normalize(std::string& text) {
    // With the comma in doubt, "2,500" stays as it is, while "2,000" becomes "2000".
    text = normalizeNumber(text, DecimalComma::Off);
    return kNormalized;
}

std::string DigitNormalizer::normalizeNumber(std::string_view text, DecimalComma decimalComma) const {
    // A single digit skips this branch, is turned down by readNumberWords() and so comes back
    // unchanged. A lone "." is let in and becomes "0".
    if ((text.size() >= 2 || text == ".") && isNumeric(text))
        return normalizeDigits(std::string(text), decimalComma);

    int exponent = 0;
    const int total = readNumberWords(text, exponent, decimalComma);
    // A total of 3 with an exponent of 6 gives "3000000". For kNoNumber this builds a "-1" that
    // the next line discards.
    std::string digits = std::to_string(total).append(exponent, '0');
    return total == kNoNumber || digits.size() > kMaxNumberLength ? std::string(text) : digits;
}

int DigitNormalizer::readNumberWords(std::string_view text, int& exponent, DecimalComma decimalComma) const {
    exponent = 0;
    std::string words = toLowerCopy(text);
    normalizeSeparators(words, decimalComma);
    // Text in digits alone is no number in words; normalizeNumber() deals with it before it calls
    // this.
    if (isNumeric(words)) return kNoNumber;
    joinWords(words);
    // Joiners may have been all there was, and an empty text would pass the loop without a single
    // part.
    if (words.empty()) return kNoNumber;

    NumberAccumulator number(/*smallerMultiplies=*/language() == kEnglish);
    // `rest` is a view into `words`, which must not change meanwhile. Each part that is taken
    // shortens it, and one unknown part gives up the whole text.
    for (std::string_view rest = words; !rest.empty();) {
        if (!takeLastPart(rest, number)) return kNoNumber;
    }
    if (!number.finish()) return kNoNumber;
    exponent = number.exponent();
    return number.total();
}

bool DigitNormalizer::takeLastPart(std::string_view& text, NumberAccumulator& number) const {
    // The longest word must be tried first: if "zehn" were cut off "siebzehn", an unknown "sieb"
    // would remain. A word that fits but can't be applied fails the reading, with no shorter one
    // tried.
    for (const auto& [word, meaning] : words_) {
        if (!text.ends_with(word)) continue;
        text.remove_suffix(word.size());
        return apply(meaning, number);
    }
    return takeDigits(text, number);
}

bool DigitNormalizer::apply(const NumberWord& word, NumberAccumulator& number) {
    switch (word.kind) {
        case Kind::Num: return number.addValue(word.value);
        case Kind::Prefix: return number.applyPrefix(word.value);
        case Kind::PowPrefix: return number.applyPower(word.value);
        case Kind::Suffix: number.applySuffix(word.value); break;
        case Kind::Invert: number.invert(); break;
        // Such a word is cut off and adds nothing; its value, though required in the definition,
        // is not used.
        case Kind::Sub: break;
    }
    return true;
}

}  // namespace OVEX
