// Dutch inflects single words, through a cascade: irregular plurals, the spelling changes of the last
// syllable, final vowels, then a table of endings. The first rule that claims a word ends the search.
// Two rules add forms without claiming, so a form can come out twice.

#include "Extractor/inflection/WordTables.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kConsonants = "chptkbdgfsvzlrmnjwx";
constexpr std::string_view kDoublingConsonants = "ptkbdgfsvzlrmnjw";
constexpr std::string_view kConsonantsAfterDiphthong = "cptkbdgvzlmnjwxh";
constexpr std::string_view kClusterConsonants = "cptkbdgfvzslmnjwxh";
constexpr std::string_view kVowels = "aeiou";
constexpr std::string_view kDoubledVowels[] = {"aa", "ee", "oo", "uu"};
constexpr std::string_view kDiphthongs[] = {"ou", "eu", "ie", "oe", "ei", "ui"};

constexpr std::string_view kAdjectiveEndings = "e er ere st ste";

constexpr std::string_view kBlockedWords[] = {"meer", "meest", "miest"};

constexpr WordPair kDutchIrregularList[] = {
    {"kind", "kinderen"},   {"been", "beenderen"}, {"deur", "deuren"},   {"manier", "manieren"},
    {"ei", "eieren"},       {"blad", "bladeren"},  {"stad", "steden"},   {"schip", "schepen"},
    {"smid", "smeden"},     {"koe", "koeien"},     {"vlo", "vlooien"},   {"kalf", "kalveren"},
    {"lied", "liederen"},   {"rund", "runderen"},  {"goed", "goederen"}, {"brief", "brieven"},
    {"gelid", "gelederen"}, {"lid", "leden"},
};

constexpr EndingRule kVoicedPlurals[] = {
    {"lf", "lven"},    // wolf
    {"rf", "rven"},    // werf
    {"euf", "euven"},  // gleuf
    {"ijf", "ijven"},  // schijf
    {"uif", "uiven"},  // duif
    {"ls", "lzen"},    // hals
    {"ms", "mzen"},    // gems
    {"ns", "nzen"},    // gans
    {"rs", "rzen"},    // laars
    {"ijs", "ijzen"},  // prijs
    {"uis", "uizen"},  // huis
};

constexpr EndingRule kVowelPlurals[] = {{"o", "o's"}, {"a", "a's"}, {"u", "u's"}, {"i", "i's"}};

// clang-format off
constexpr EndingRule kDutchParadigmTable[] = {
    {"volk",  "volken volkeren"},
    {"um",    "a ums"},
    {"em",    "ems"},
    {"st",    "ste sten"},
    {"rd",    "rds rde"},
    {"schap", "schappen"},
    {"age",   "ages"},
    {"isme",  "ismen"},
    {"ing",   "ingen"},
    {"je",    "jes"},
    {"ice",   "ices"},
    {"ie",    "ies ieën iën"_w},
    {"ig",    "ige iger igere igst igste igen"},
    {"lijk",  "lijke lijker lijkere lijkst lijkste lijken"},
    {"isch",  "ische ischer ischere ischst ischste"},
    {"eus",   "euze euzer euzere eust euste euzen"},
    {"us",    "i"},
    {"snel",  "snelle sneller snellere snelst snelste"},
    {"el",    "ele els elen eler elere elst elste"},
    {"ant",   "ante anter antere antst antste anten"},
    {"esk",   "eske"},
    {"r",     "rs"},
    {"n",     "ns ne"},
    {"és"_w,  "é"_w},
};
// clang-format on

std::string without(const std::string& word, std::size_t letters) {
    return word.substr(0, word.size() - letters);
}

/// The two letters before the last; nothing in a shorter word.
std::string_view beforeLast(std::string_view word) {
    return word.size() < 3 ? std::string_view{} : word.substr(word.size() - 3, 2);
}

bool hasLongVowel(std::string_view word) { return isListed(kDoubledVowels, beforeLast(word)); }

/// Whether the last letter follows a single vowel, and that vowel one of the consonants.
bool hasShortVowel(std::string_view word, std::string_view consonants) {
    const std::string_view pair = beforeLast(word);
    return !pair.empty() && containsChar(consonants, pair[0]) && containsChar(kVowels, pair[1]);
}

// Each rule appends its forms when it applies, and answers whether it claims the word.

/// braaf, brave; lief, lieve; boos, boze; vies, vieze
bool voiceAdjective(const std::string& word, Words& forms) {
    const bool endsInF = word.ends_with('f');
    if (!endsInF && !word.ends_with('s')) return false;
    const std::string_view vowels = beforeLast(word);
    const bool isLong = hasLongVowel(word);
    if (!isLong && !vowels.ends_with('e')) return false;

    appendForms(word, endsInF ? "st ste" : "t te", forms);
    appendForms(without(word, isLong ? 2 : 1), endsInF ? "ve ver vere" : "ze zer zere", forms);
    return isLong || vowels == "oe" || vowels == "ie";
}

bool voiceNoun(const std::string& word, Words& forms) {
    return appendEndingForms(kVoicedPlurals, word, forms);
}

/// zout, zoute
bool keepDiphthong(const std::string& word, Words& forms) {
    if (!isListed(kDiphthongs, beforeLast(word)) || !containsChar(kConsonantsAfterDiphthong, word.back()))
        return false;
    appendForms(word, kAdjectiveEndings, forms);
    return true;
}

/// zwaar, zwaarder, zware; ver, verder, verre
bool insertDAfterR(const std::string& word, Words& forms) {
    if (word.size() < 2 || !word.ends_with('r')) return false;
    appendForms(word, "der dere st ste", forms);
    if (hasLongVowel(word)) {
        forms.push_back(without(word, 2) + "re");
    } else {
        forms.push_back(word + (hasShortVowel(word, kConsonants) ? "re" : "e"));
    }
    return true;
}

/// groot, grote
bool singleLongVowel(const std::string& word, Words& forms) {
    if (!hasLongVowel(word) || !containsChar(kConsonants, word.back())) return false;
    if (without(word, 1).ends_with("loo")) return false;
    forms.push_back(word + "st");
    appendForms(without(word, 2) + word.back(), "e er ere en", forms);
    return true;
}

/// dik, dikke; but the unstressed endings of prettig and tafel stay single
bool doubleConsonant(const std::string& word, Words& forms) {
    if (!hasShortVowel(word, kDoublingConsonants) || !containsChar(kDoublingConsonants, word.back()))
        return false;
    if (word.ends_with("ig") || word.ends_with("el")) return false;
    forms.push_back(word + "st");
    appendForms(word + word.back(), "e er ere en", forms);
    return true;
}

bool addApostropheS(const std::string& word, Words& forms) {
    return appendEndingForms(kVowelPlurals, word, forms);
}

using Rule = bool (*)(const std::string& word, Words& forms);
constexpr Rule kCascade[] = {voiceAdjective,  voiceNoun,       keepDiphthong, insertDAfterR,
                             singleLongVowel, doubleConsonant, addApostropheS};

void inflectDutchGeneral(FlexionContext& ctx, const std::string& word) {
    if (appendEndingForms(kDutchParadigmTable, word, ctx.forms)) return;
    const bool endsInCluster = word.size() >= 2 && containsChar(kClusterConsonants, word.back()) &&
                               containsChar(kClusterConsonants, word[word.size() - 2]);
    appendForms(word, endsInCluster ? kAdjectiveEndings : "s en e", ctx.forms);
}

void inflectDutchWord(FlexionContext& ctx, const std::string& word) {
    ctx.forms.push_back(word);
    if (word.size() < ctx.minLength || isListed(kBlockedWords, word)) return;
    if (std::string partner = word; replaceByPartner(kDutchIrregularList, partner)) {
        ctx.forms.push_back(partner);
        return;
    }
    for (const Rule claims : kCascade) {
        if (claims(word, ctx.forms)) return;
    }
    inflectDutchGeneral(ctx, word);
}

}  // namespace

void inflectDutchTerm(FlexionContext& ctx, const std::string& term) {
    const Words words = splitString(term, " ");
    if (term.size() >= ctx.minLength && words.size() == 1) inflectDutchWord(ctx, words[0]);
}

}  // namespace OVEX
