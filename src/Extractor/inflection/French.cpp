// The number and gender of French words. Terms of three to five words are in FrenchCompounds.cpp.

#include "Extractor/inflection/French.h"

#include "Extractor/inflection/WordTables.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

// Matched as whole words, and for number only: bancal gets no "bancaux", yet the gender table
// still gives it bancals, bancale and bancales.
constexpr std::string_view kFrenchInvariableList[] = {
    "sans",  "dessous", "non",     "revoir",    "beaucoup", "toujours", "suspens", "comme",
    "avis",  "bancal",  "accès"_w, "peu",       "quoi",     "plu",      "mon",     "mes",
    "mal",   "pas",     "moins",   "oui",       "trop",     "très"_w,   "tres",    "au-dessus",
    "pour",  "plus",    "hors",    "désirer"_w, "desirer",  "veux",     "vont",    "tennis",
    "meurs", "faire",   "ras",     "dans",      "maxi",     "mini",     "max",     "min",
    "rien",  "dos",     "contre",  "acquis",    "courtois", "prix",     "frais",   "insuffisamment",
};

// Tried before the endings, which would go wrong on many of these: taux would become "tal" and jeu
// would become "jeus". A pair works in both directions unless it is marked oneWay.
constexpr WordPair kFrenchExceptionList[] = {
    {"essai", "essais"},
    {"tournoi", "tournois"},
    {"délai"_w, "délais"_w},
    {"balai", "balais"},
    {"travail", "travaux"},
    {"oeil", "yeux"},
    {"hébreu"_w, "hébreux"_w},
    {"adieu", "adieux"},
    {"aveu", "aveux"},
    {"camaïeu"_w, "camaïeux"_w},
    {"cheveu", "cheveux"},
    {"dieu", "dieux"},
    {"désaveu"_w, "désaveux"_w},
    {"enjeu", "enjeux"},
    {"essieu", "essieux"},
    {"feu", "feux"},
    {"jeu", "jeux"},
    {"lieu", "lieux"},
    {"milieu", "milieux"},
    {"moyeu", "moyeux"},
    {"neveu", "neveux"},
    {"pieu", "pieux"},
    {"voeu", "voeux"},
    {"un", "des"},
    {"taux", "taux"},
    {.singular = "coach", .plural = "coaches", .oneWay = true},
};

// The commonest words of the language: articles, determiners, pronouns, conjunctions and prepositions.
// The number of a noun must not turn into one of them, as mois would into moi and mai into mais.
constexpr std::string_view kFrenchStopWords[] = {
    "le",    "la",    "les",   "un",   "une",   "des",       "du",    "au",  "aux",  "de",   "ce",  "cet",
    "cette", "ces",   "mon",   "ma",   "mes",   "ton",       "ta",    "tes", "son",  "sa",   "ses", "notre",
    "nos",   "votre", "vos",   "leur", "leurs", "plusieurs", "je",    "tu",  "il",   "elle", "on",  "nous",
    "vous",  "ils",   "elles", "me",   "te",    "se",        "moi",   "toi", "soi",  "lui",  "eux", "en",
    "qui",   "que",   "quoi",  "dont", "où"_w,  "et",        "ou",    "ni",  "mais", "donc", "ne",  "à"_w,
    "avec",  "dans",  "par",   "pour", "sur",   "chez",      "entre",
};

// A guard is given what stands before the ending. For bateaux and the ending "aux" that is "bate",
// whose last vowel bars a rule that would make "bateal".
bool notAfterVowel(std::string_view stem) { return !endsWithVowel(stem); }
// Keeps bateau from getting feminine forms such as "bateaue".
bool notAfterA(std::string_view stem) { return !stem.ends_with('a'); }

// The order matters: a long ending stands before the shorter one that closes it, so bateaux meets
// "eaux" before "aux" and "x". A rule that gives back its own ending, such as "eux" or "us",
// shields the word from the bare "x" and "s" further down, which would cut heureux to "heureu" and
// virus to "viru".
constexpr EndingRule kFrenchNumberRules[] = {
    {"eaux", "eau", notAfterVowel},  // bateaux
    {"aux", "al", notAfterVowel},    // chevaux
    {"eux", "eux"},                  // heureux
    {"is", "i"},                     // amis
    {"ès"_w, "ès"_w},                // succès
    {"us", "us"},                    // virus
    {"al", "aux"},                   // cheval
    {"au", "aux"},                   // bateau
    {"s", ""},                       // chats
    {"x", ""},                       // boyaux
    {"z", ""},                       // quiz
};

// clang-format off
constexpr EndingRule kFrenchGenderTable[] = {
    {"is",    "ise ises"},
    {"t",     "ts te tes"},
    {"if",    "ifs ive ives"},
    {"é"_w,   "és ée ées"_w},
    {"al",    "als ale ales"},
    {"el",    "els elle elles"},
    {"i",     "is ie ies"},
    {"ien",   "iens ienne iennes"},
    {"ïf"_w,  "ïfs ïve ïves"_w},
    {"nd",    "nds nde ndes"},
    {"teur",  "teurs trice trices"},
    {"eur",   "eurs euse euses"},
    {"rd",    "rde rdes rds"},
    {"ier",   "ière iers ières"_w},
    {"long",  "longs longue longues"},
    {"vieux", "vieille vieilles"},
    {"u",     "us ue ues", notAfterA},
    {"oeil",  "yeux œil"_w},
    {"yeux",  "oeil œil"_w},
    {"œil"_w, "oeil yeux"},
    {"eux",   "euse euses"},
    {"ain",   "ains aine aines"},
    {"an",    "ans ane anes"},
};
// clang-format on

/// A word that is itself a stop word keeps its partner: un, des.
void addFormOfWord(FlexionContext& ctx, const std::string& word, const std::string& form) {
    // From sons comes son, a stop word, which is dropped; from des comes un, which stays because
    // des is listed itself.
    if (!isListed(kFrenchStopWords, form) || isListed(kFrenchStopWords, word)) addForm(ctx, form);
}

void addFrenchGenderForms(FlexionContext& ctx, const std::string& word) {
    // Gathered apart from the context, so that each form passes the stop word test before it is
    // added.
    Words forms;
    appendEndingForms(kFrenchGenderTable, word, forms);
    for (const std::string& form : forms) addFormOfWord(ctx, word, form);
}

// For petit, the number step gives petits and the gender step gives petits, petite and petites;
// addForm drops the repeat. The gender endings apply to the word as given, so the number is
// switched on a copy.
void inflectFrenchOneWord(FlexionContext& ctx, const std::string& word) {
    if (std::string other = word; inflectFrenchWord(other, ctx.minLength)) addFormOfWord(ctx, word, other);
    addFrenchGenderForms(ctx, word);
}

}  // namespace

// Switches the number in place. True means that the rules took the word, not that it changed:
// virus comes back as virus. False leaves the word untouched.
bool inflectFrenchWord(std::string& word, std::size_t minLength) {
    if (hasDigit(word) || isListed(kFrenchInvariableList, word)) return false;
    // Stands ahead of the length test, so that un, with two letters, still becomes des when the
    // minimum is 3.
    if (replaceByPartner(kFrenchExceptionList, word)) return true;
    if (word.size() < minLength) return false;
    // A word with none of the listed endings takes an "s": table, tables.
    rewriteEndingOrAppendS(kFrenchNumberRules, word);
    return true;
}

// Makes a single form with all words switched together: cheval blanc gives chevaux blancs. Words
// that inflectFrenchWord declines stay as they are, and if nothing changes, addForm drops the
// repeat.
void addWithEveryWordSwitched(FlexionContext& ctx, Words words) {
    for (std::string& word : words) inflectFrenchWord(word, ctx.minLength);
    addJoinedForm(ctx, words);
}

void inflectFrenchTerm(FlexionContext& ctx, const std::string& term) {
    // An elided article or preposition is a word of its own.
    std::string spaced;
    // l'avion becomes "l'" and "avion" and follows the path for two words. With a minimum of 3,
    // "l'" is too short to change, and addJoinedForm closes the gap again, which gives "l'avions".
    const Words words = splitString(spaceAfterApostrophes(term, spaced) > 0 ? spaced : term, " ");
    // Added before any rule runs, so that the term itself comes first.
    addJoinedForm(ctx, words);
    // An elided article counts as a word here, so chef d'atelier has three. A term of more than
    // five words keeps itself as its only form.
    switch (words.size()) {
        case 1: return inflectFrenchOneWord(ctx, words[0]);
        case 2: return addWithEveryWordSwitched(ctx, words);
        case 3: return inflectFrenchThreeWords(ctx, words);
        case 4: return inflectFrenchFourWords(ctx, words);
        case 5: return inflectFrenchFiveWords(ctx, words);
        default: return;
    }
}

}  // namespace OVEX
