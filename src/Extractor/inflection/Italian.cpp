// An Italian word gets its other genders and numbers. A term of two, three or five words gets one variant
// in the other number, in which a complement after "di" or "da" keeps its own.

#include "Extractor/inflection/WordTables.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kItalianInvariableList[] = {
    "dell", "della", "del",  "dello", "dei",   "degli", "dai",   "dagli", "dalla", "dall", "dalle",
    "sul",  "sullo", "sull", "sui",   "sugli", "sulla", "sulle", "nel",   "nelle", "nell", "nella",
    "nei",  "negli", "al",   "allo",  "all",   "ai",    "agli",  "alla",  "alle",  "con",
};

constexpr std::string_view kItalianLinkWords[] = {
    "dell",  "del",  "dello", "dei",   "degli", "della", "delle", "dal",
    "dallo", "dall", "dai",   "dagli", "dalla", "dalle", "di",
};

constexpr WordPair kItalianExceptionList[] = {
    {"uomo", "uomini"}, {"amico", "amici"}, {"greco", "greci"}, {"porco", "porci"}, {"nemico", "nemici"},
};

// For the words of a longer term.
constexpr EndingRule kItalianNumberRules[] = {
    {"go", "ghi"},  // lago
    {"ghi", "go"},  // laghi
    {"ia", "ie"},   // storia
    {"i", "e"},     // fiumi
    {"a", "i"},     // problema
    {"e", "i"},     // fiume
    {"o", "i"},     // libro
};

// For a word on its own.
constexpr EndingRule kItalianWordTable[] = {
    {"co", "ca che chi"},  // bianco
    {"ga", "ghe ghi"},     // collega
    {"go", "ghi"},         // lago
    {"e", "i"},            // fiume
    {"a", "e i"},          // artista
    {"o", "i"},            // libro
};

bool isItalianLinkWord(const std::string& word) { return isListed(kItalianLinkWords, word); }

void inflectItalianWord(std::string& word) {
    if (!isListed(kItalianInvariableList, word)) rewriteEnding(kItalianNumberRules, word);
}

void addItalianWordForms(FlexionContext& ctx, const std::string& word) {
    if (std::string partner = word; replaceByPartner(kItalianExceptionList, partner)) {
        ctx.forms.push_back(partner);
    } else {
        appendEndingForms(kItalianWordTable, word, ctx.forms);
    }
}

void addOtherNumber(FlexionContext& ctx, Words& words, bool headOnly) {
    for (std::string& word : std::span(words).first(headOnly ? 1 : words.size())) inflectItalianWord(word);
    addJoinedForm(ctx, words);
}

}  // namespace

void inflectItalianTerm(FlexionContext& ctx, const std::string& term) {
    if (term.size() < ctx.minLength) return;
    Words words = splitString(term, " ");
    addJoinedForm(ctx, words);
    switch (words.size()) {
        case 1: return addItalianWordForms(ctx, words[0]);
        case 2: return addOtherNumber(ctx, words, /*headOnly=*/false);
        case 3: return addOtherNumber(ctx, words, isItalianLinkWord(words[1]));
        case 5: return addOtherNumber(ctx, words, isItalianLinkWord(words[1]) && isItalianLinkWord(words[3]));
        default: return;
    }
}

}  // namespace OVEX
