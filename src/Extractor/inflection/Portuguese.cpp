// A Portuguese word gets its plural, and after "o" its feminine. In a term of up to four words the words
// change number together, except that a complement after "de" may keep its own.

#include "Extractor/inflection/WordTables.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kInvariableWord = "xxxx";
constexpr std::string_view kContractedArticles[] = {"da", "do", "das", "dos"};

// For the words of a longer term.
constexpr EndingRule kPortugueseNumberRules[] = {
    {"ses", "s"},       // meses
    {"zes", "z"},       // luzes
    {"as", "a"},        // casas
    {"al", "ais"},      // canal
    {"ais", "al"},      // canais
    {"il", "is"},       // barril
    {"is", "il"},       // barris
    {"m", "ns"},        // homem
    {"ns", "m"},        // homens
    {"ão"_w, "ões"_w},  // cartão
    {"ões"_w, "ão"_w},  // cartões
    {"r", "res"},       // flor
    {"z", "zes"},       // luz
    {"s", ""},          // livros
};

// For a word on its own.
constexpr EndingRule kPortugueseWordTable[] = {
    {"ao", "ão ões"_w},  // cartao, written without its tilde
    {"ão"_w, "ões"_w},   // região
    {"s", "ses"},        // país
    {"il", "is"},        // barril
    {"l", "is"},         // canal
    {"m", "ns"},         // homem
    {"oi", "ois"},       // boi
    {"ui", "uis"},       // tuiui
    {"e", "es"},         // cidade
    {"r", "res"},        // flor
    {"n", "nes"},        // abdómen
    {"z", "zes"},        // luz
    {"a", "as"},         // casa
    {"o", "os a as"},    // novo
};

/// Turns a word into its other number; false when it is left alone.
bool inflectPortugueseWord(std::string& word) {
    if (word.empty() || word == kInvariableWord) return false;
    rewriteEndingOrAppendS(kPortugueseNumberRules, word);
    return true;
}

void addPortugueseWordForms(FlexionContext& ctx, const std::string& word) {
    if (!appendEndingForms(kPortugueseWordTable, word, ctx.forms)) ctx.forms.push_back(word + 's');
}

/// Switches the words at these places and adds the term; false when they are all left alone.
bool addSwitched(FlexionContext& ctx, Words& words, std::initializer_list<std::size_t> places) {
    bool switched = false;
    for (const std::size_t place : places) switched |= inflectPortugueseWord(words[place]);
    if (switched) addJoinedForm(ctx, words);
    return switched;
}

/// "casa da moeda": the article follows the number of the complement.
void inflectWithArticle(FlexionContext& ctx, Words& words) {
    const std::string head = words[0];
    addSwitched(ctx, words, {0});
    if (!inflectPortugueseWord(words[2])) return;
    addSwitched(ctx, words, {1});
    addJoinedForm(ctx, {head, words[1], words[2]});
}

void inflectPortugueseThreeWords(FlexionContext& ctx, Words& words) {
    if (words[1] == "de") {
        addSwitched(ctx, words, {0});
    } else if (isListed(kContractedArticles, words[1])) {
        inflectWithArticle(ctx, words);
    } else {
        addSwitched(ctx, words, {0, 1, 2});
    }
}

void inflectPortugueseFourWords(FlexionContext& ctx, Words& words) {
    if (words[1] == "de") {
        addSwitched(ctx, words, {0});
        if (addSwitched(ctx, words, {2, 3})) addSwitched(ctx, words, {0});
    } else {
        addSwitched(ctx, words, {0, 1, 2, 3});
    }
}

}  // namespace

void inflectPortugueseTerm(FlexionContext& ctx, const std::string& term) {
    if (term.size() < ctx.minLength) return;
    Words words = splitString(term, " ");
    addJoinedForm(ctx, words);
    switch (words.size()) {
        case 1: addPortugueseWordForms(ctx, words[0]); break;
        case 2: addSwitched(ctx, words, {0, 1}); break;
        case 3: inflectPortugueseThreeWords(ctx, words); break;
        case 4: inflectPortugueseFourWords(ctx, words); break;
        default: break;
    }
}

}  // namespace OVEX
