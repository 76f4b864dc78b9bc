// A Spanish word gets its plural, and for some endings its feminine. In a term of up to four words the
// words change number together, except that a complement after "de" may keep its own.

#include "Extractor/inflection/WordTables.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kSpanishInvariableList[] = {"con", "xxxx"};

// For the words of a longer term.
constexpr EndingRule kSpanishNumberRules[] = {
    {"or", "ores"},    // motor
    {"ón"_w, "ones"},  // canción
    {"ones", "ón"_w},  // canciones
    {"ín"_w, "ines"},  // jardín
    {"l", "les"},      // papel
    {"en", "enes"},    // tren
    {"n", "nes"},      // plan
    {"d", "des"},      // ciudad
    {"des", "d"},      // ciudades
    {"z", "ces"},      // luz
    {"s", ""},         // casas
};

// For a word on its own.
constexpr EndingRule kSpanishWordTable[] = {
    {"ar", "ares"},             // lugar
    {"or", "ores ora oras"},    // director
    {"ón"_w, "ones"},           // canción
    {"ín"_w, "ines"},           // jardín
    {"m", "ms mes"},            // álbum
    {"és"_w, "eses esa esas"},  // inglés
    {"o", "os"},                // libro
    {"a", "as"},                // casa
    {"l", "les"},               // papel
    {"en", "enes"},             // tren
    {"í"_w, "ís íes"_w},        // rubí
    {"z", "ces"},               // luz
    {"n", "nes"},               // plan
    {"d", "des"},               // ciudad
    {"p", "ps pes"},            // chip
};

/// Turns a word into its other number; false when it is left alone.
bool inflectSpanishWord(std::string& word, std::size_t minLength) {
    if (word.empty() || word.size() < minLength || isListed(kSpanishInvariableList, word)) return false;
    rewriteEndingOrAppendS(kSpanishNumberRules, word);
    return true;
}

void addSpanishWordForms(FlexionContext& ctx, const std::string& word) {
    if (!appendEndingForms(kSpanishWordTable, word, ctx.forms)) ctx.forms.push_back(word + 's');
}

void addWithAllSwitched(FlexionContext& ctx, Words& words) {
    for (std::string& word : words) inflectSpanishWord(word, ctx.minLength);
    addJoinedForm(ctx, words);
}

void addWithHeadSwitched(FlexionContext& ctx, Words& words) {
    inflectSpanishWord(words.front(), ctx.minLength);
    addJoinedForm(ctx, words);
}

/// "casa del pueblo", "jugo de la fruta": the article follows the number of the complement.
void inflectWithArticle(FlexionContext& ctx, Words& words, const std::string& pluralLink) {
    addWithHeadSwitched(ctx, words);
    if (!inflectSpanishWord(words.back(), ctx.minLength)) return;
    words = {words.front(), pluralLink, words.back()};
    addJoinedForm(ctx, words);
    addWithHeadSwitched(ctx, words);
}

void inflectSpanishThreeWords(FlexionContext& ctx, Words& words) {
    if (words[1] == "de" || words[1] == "a") return addWithHeadSwitched(ctx, words);
    if (words[1] == "del") return inflectWithArticle(ctx, words, "de los");

    Words other = words;
    inflectSpanishWord(other[0], ctx.minLength);
    inflectSpanishWord(other[2], ctx.minLength);
    if (inflectSpanishWord(other[1], ctx.minLength)) return addJoinedForm(ctx, other);

    // "café con leche": the two sides of an invariable word need not agree.
    addJoinedForm(ctx, {words[0], words[1], other[2]});
    addJoinedForm(ctx, other);
    addJoinedForm(ctx, {other[0], words[1], words[2]});
}

void inflectSpanishFourWords(FlexionContext& ctx, Words& words) {
    if (words[1] == "de" && words[2] == "la") return inflectWithArticle(ctx, words, "de las");
    addWithAllSwitched(ctx, words);
}

}  // namespace

void inflectSpanishTerm(FlexionContext& ctx, const std::string& term) {
    if (term.size() < ctx.minLength) return;
    Words words = splitString(term, " ");
    addJoinedForm(ctx, words);
    switch (words.size()) {
        case 1: return addSpanishWordForms(ctx, words[0]);
        case 2: return addWithAllSwitched(ctx, words);
        case 3: return inflectSpanishThreeWords(ctx, words);
        case 4: return inflectSpanishFourWords(ctx, words);
        default: return;
    }
}

}  // namespace OVEX
