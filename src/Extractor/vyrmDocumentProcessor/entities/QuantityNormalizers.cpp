/*
 * Brings a number with a unit into one spelling: the unit is taken out or left as the last word,
 * and the set's number reader rewrites the rest. The symbol classes fill their dictionaries
 * through init() while setLanguage() loads the lines, so that call comes first. They try variants
 * before symbols; when neither is found, currencies and weights take the last word as the unit,
 * and percentages give up.
 */
#include "Extractor/vyrmDocumentProcessor/entities/QuantityNormalizers.h"

#include <algorithm>

#include "Extractor/vyrmDocumentProcessor/entities/DigitNormalizer.h"
#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr int kNormalized = NonLingEntityNormalizer::kNormalized;
constexpr int kNotNormalized = NonLingEntityNormalizer::kNotNormalized;

bool isLetterAt(std::string_view text, std::size_t at) {
    return at < text.size() && CharClassTable::instance().isLetter(text[at]);
}

bool eraseFirst(std::string& text, std::string_view part) {
    const std::size_t at = text.find(part);
    if (at != text.npos) text.erase(at, part.size());
    return at != text.npos;
}

/// Erases the first variant of a dictionary that the text holds, and gives its symbol.
template <class Variants>
const std::string* takeVariant(std::string& text, const Variants& variants) {
    // The order of `variants` decides. A longer word has to come before its own beginning, or
    // "percent" would leave the "age" of "percentage" behind.
    for (const auto& [variant, symbol] : variants) {
        if (eraseFirst(text, variant)) return &symbol;
    }
    return nullptr;
}

/// Erases the first of the symbols that the text holds. One that runs on into a word ends the search.
template <class Iterator>
const std::string* takeWholeSymbol(std::string& text, Iterator next, Iterator end) {
    for (; next != end; ++next) {
        const std::string& symbol = *next;
        const std::size_t at = text.find(symbol);
        if (at == text.npos) continue;
        // With only "m" known, "5 miles" stops here, and the caller falls back to the last word as
        // the unit.
        if (isLetterAt(text, at + symbol.size())) return nullptr;
        text.erase(at, symbol.size());
        return &symbol;
    }
    return nullptr;
}

int normalizeBeforeLastWord(std::string& text, const DigitNormalizer& digits, DecimalComma decimalComma) {
    const std::size_t blank = text.rfind(' ');
    if (blank == text.npos) return kNotNormalized;
    // In "twenty five days" the last blank is at 11, so the first 11 bytes are read as the number
    // and " days" stays.
    text.replace(0, blank, digits.normalizeNumber(text.substr(0, blank), decimalComma));
    return kNormalized;
}

/// In "deux cents" the last word is a number, and in "cent centimes" the first.
bool isFrenchHundred(std::string_view text, std::size_t at, std::string_view variant) {
    const auto isCent = [](std::string_view word) { return word == "cent" || word == "cents"; };
    return isCent(variant) && (isCent(text.substr(at)) || contains(text, "centime"));
}

/// One more letter at the very end is allowed, for a plural.
bool isInsideWord(std::string_view text, std::size_t begin, std::size_t end) {
    // In "5 dollars", "dollar" ends at 8, and 8 + 1 is not below the size 9, so the "s" is
    // allowed. With more text after it, the variant counts as inside a word.
    return (begin > 0 && isLetterAt(text, begin - 1)) || (end + 1 < text.size() && isLetterAt(text, end));
}

}  // namespace

int NumberBasedNormalizer::normalize(std::string& text) {
    return normalizeBeforeLastWord(text, digits(), DecimalComma::On);
}

int UnitNormalizer::normalize(std::string& text) {
    const std::size_t unit = text.find("unit");
    // Whatever follows "unit" is dropped. A text without it stays as it is and still counts as
    // normalized.
    if (unit != text.npos)
        text = digits().normalizeNumber(text.substr(0, unit), DecimalComma::Off) + " units";
    return kNormalized;
}

void SymbolNormalizer::init(const std::string& line) {
    const std::vector<std::string> pieces = splitString(line, ":");
    if (pieces.empty()) return;
    // For "%:percent:per cent", "%" is the symbol and the other two lead to it. A symbol without
    // variants is kept too.
    symbols_.push_back(pieces[0]);
    for (std::size_t i = 1; i < pieces.size(); ++i) addVariant(pieces[i], pieces[0]);
}

const std::string* PercentNormalizer::takeSymbol(std::string& text) const {
    if (const std::string* symbol = takeVariant(text, variants_)) return symbol;
    for (const std::string& symbol : symbols_) {
        if (eraseFirst(text, symbol)) return &symbol;
    }
    return nullptr;
}

int PercentNormalizer::normalize(std::string& text) {
    // Works on a copy, because takeSymbol() erases, and a text that is not normalized must stay
    // unchanged.
    std::string number(trimRight(text, "-"));
    const std::string* symbol = takeSymbol(number);
    if (!symbol) return kNotNormalized;
    text = digits().normalizeNumber(number, DecimalComma::On) + *symbol;
    return kNormalized;
}

const std::string* CurrencyNormalizer::takeSymbol(std::string& text) const {
    for (const auto& [variant, symbol] : variants_) {
        const std::size_t at = text.find(variant);
        // A rejected variant doesn't end the search; a shorter one or a symbol may still fit.
        if (at == text.npos || isInsideWord(text, at, at + variant.size())) continue;
        if (language() == kFrench && isFrenchHundred(text, at, variant)) continue;
        text.erase(at, variant.size());
        return &symbol;
    }
    return takeWholeSymbol(text, symbols_.begin(), symbols_.end());
}

int CurrencyNormalizer::normalize(std::string& text) {
    // takeSymbol() changes the text only when it finds something, so the fallback below gets it
    // whole.
    if (const std::string* symbol = takeSymbol(text)) {
        digits().normalize(text);
        text.insert(language() == kEnglish ? 0 : text.size(), *symbol);
        return kNormalized;
    }
    if (!containsChar(text, ' ')) {
        // An unknown currency that is written against its number: "25zl".
        const std::size_t unit = text.find_first_not_of("0123456789,.");
        // "25zl" has its unit at 2 and becomes "25 zl". With that blank the last step can't fail,
        // so a changed text is never answered with kNotNormalized.
        if (unit == 0 || unit == text.npos) return kNotNormalized;
        text.insert(unit, 1, ' ');
    }
    return normalizeBeforeLastWord(text, digits(), DecimalComma::Off);
}

void WeightMeasureNormalizer::addVariant(std::string variant, const std::string& symbol) {
    variants_.add(variant, symbol);
    if (!containsChar(variant, ' ')) return;
    std::ranges::replace(variant, ' ', '-');
    variants_.add(variant, symbol);
}

int WeightMeasureNormalizer::normalize(std::string& text) {
    // Lines of a new language append symbols and none is ever removed, so a differing count shows
    // that sorting is due.
    if (sortedSymbols_ != symbols_.size()) {
        // The longest first, or the "m" of "5 km" would be taken for metres.
        std::ranges::sort(symbols_, [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() > b.size() : a > b;
        });
        sortedSymbols_ = symbols_.size();
    }
    const std::string* symbol = takeVariant(text, variants_);
    if (!symbol) symbol = takeWholeSymbol(text, symbols_.begin(), symbols_.end());
    if (!symbol) return normalizeBeforeLastWord(text, digits(), DecimalComma::Off);
    digits().normalize(text);
    text += *symbol;
    return kNormalized;
}

}  // namespace OVEX
