/*
 * Holds fixed lists of empty words, suffix rules and prefixes for seven languages and hands them
 * out as one group of sets per language. kLists ties each language to its lists, and buildAllSets
 * turns them into an array indexed by the language value, with one more entry that merges English
 * and French. BuiltInWordSets::of builds that array on its first call and then returns references
 * into it. List entries outside ASCII carry the _w suffix, as a plain literal would keep the bytes
 * of the source encoding.
 */
#include "Extractor/vyrmExtractComponent/store/language/BuiltInWordSets.h"

#include <array>

#include "common/eLang.h"
#include "common/encoding/Windows1252.h"

namespace OVEX {
namespace {

// A suffix rule is an ending and, after a blank, what replaces it. The order of the rules for one
// ending matters. Stored models hold groups that were built with exactly these lists.
// clang-format off
constexpr std::string_view kCommonEmptyWords[] = {
    "&", "and", "a.", "b.", "c.", "d.", "e.", "f.", "g.", "h.", "i.", "j.", "k.", "l.", "m.", "n.", "o.",
    "p.", "q.", "r.", "s.", "t.", "u.", "v.", "w.", "x.", "y.", "z.",
};

// Several rules can fit one word: "companies" fits "es e", "ies y", "es" and "s", which give
// companie, company, compani and companie. A rule without a blank only removes its ending, so a
// word that ends in (tm) loses the mark.
constexpr std::string_view kEnglishSuffixes[] = {
    "oes o", "es e", "ies y", "es", "s", "(r)", "[r]", "(tm)", "[tm]", "(c)", "[c]", "®"_w, "©"_w, "™"_w,
    "(s)",
};
// The hyphen is an empty word here and in French, but in none of the other lists.
constexpr std::string_view kEnglishEmptyWords[] = {
    "-", "the", "this", "these", "those", "some", "different", "an", "a", "my", "your", "its", "her", "his",
    "our", "their", "any", "all", "about", "against", "among", "between", "for", "from", "in", "of", "to",
    "over", "on", "regarding", "via", "within",
};

// Feminine and plural endings lead back to the masculine singular, as in chiennes to chien or
// actives to actif. The ending aux has two results: travaux needs the first rule to give travail,
// and chevaux the second to give cheval.
constexpr std::string_view kFrenchSuffixes[] = {
    "nnes n", "nne n", "lles l", "lle l", "aux ail", "aux al", "ives if", "ive if", "ses x", "se x", "es",
    "e", "x", "s", "(r)", "[r]", "(tm)", "[tm]", "(c)", "®"_w, "©"_w, "(s)",
};
// Elided words that lean on the next one, as in l'eau. Spanish and Italian use this list too.
constexpr std::string_view kFrenchPrefixes[] = {
    "l'", "j'", "n'", "d'", "s'", "c'", "t'", "m'", "ç'"_w,
};
constexpr std::string_view kFrenchEmptyWords[] = {
    "-", "de", "la", "le", "d'", "en", "les", "des", "du", "aux", "avec", "et", "au", "à"_w, "mon", "ma",
    "mes", "ton", "ta", "tes", "son", "sa", "ses", "nos", "notre", "vos", "votre", "leur", "leurs",
    "plusieurs", "ce", "cette", "cet", "ces", "un", "une",
};

// Umlauts and the sharp s are spelled out here: groesser leads to gross by "oesser oss", a rule
// that the spelling größer does not fit. Long endings stand beside short ones, so kleineren fits
// eren, en and n, which give klein, kleiner and kleinere. The ending en has three rules of its
// own, by which themen gives themus, thema and them. Rules such as "klen kel" put back an e that
// inflection dropped: dunklen gives dunkel.
constexpr std::string_view kGermanSuffixes[] = {
    "oesser oss", "oessere oss", "oesserem oss", "oesseren oss", "oesserer oss", "oesseres oss",
    "oesste oss", "oesstem oss", "oessten oss", "oesster oss", "oesstes oss", "lere el", "lerem el",
    "leren el", "lerer el", "leres el", "uechern uch", "uecher uch", "ige ig", "igem ig", "igen ig",
    "iger ig", "iges ig", "igst ig", "igste ig", "igstem ig", "igsten ig", "igster ig", "igstes ig",
    "igere ig", "igerem ig", "igeren ig", "igerer ig", "igeres ig", "ische isch", "ischem isch",
    "ischen isch", "ischer isch", "isches isch", "ischst isch", "ischste isch", "ischstem isch",
    "ischsten isch", "ischster isch", "ischstes isch", "ischere isch", "ischerem isch", "ischeren isch",
    "ischerer isch", "ischeres isch", "iche ich", "ichem ich", "ichen ich", "icher ich", "iches ich",
    "ichst ich", "ichste ich", "ichstem ich", "ichsten ich", "ichster ich", "ichstes ich", "ichere ich",
    "icherem ich", "icheren ich", "icherer ich", "icheres ich", "hafte haft", "haftem haft", "haften haft",
    "hafter haft", "haftes haft", "haftest haft", "hafteste haft", "haftestem haft", "haftesten haft",
    "haftester haft", "haftestes haft", "haftere haft", "hafterem haft", "hafteren haft", "hafterer haft",
    "hafteres haft", "bare bar", "barem bar", "baren bar", "barer bar", "bares bar", "barst bar",
    "barste bar", "barstem bar", "barsten bar", "barster bar", "barstes bar", "barere bar", "barerem bar",
    "bareren bar", "barerer bar", "bareres bar", "erne ern", "ernem ern", "ernen ern", "erner ern",
    "ernes ern", "ernst ern", "ernste ern", "ernstem ern", "ernsten ern", "ernster ern", "ernstes ern",
    "ernere ern", "ernerem ern", "erneren ern", "ernerer ern", "erneres ern", "lose los", "losem los",
    "losen los", "loser los", "loses los", "losest los", "loseste los", "losestem los", "losesten los",
    "losester los", "losestes los", "losere los", "loserem los", "loseren los", "loserer los",
    "loseres los", "asten ast", "aste ast", "astes ast", "asts ast", "starke stark", "starkem stark",
    "starken stark", "starker stark", "starkes stark", "staerkere stark", "staerkerem stark",
    "staerkeren stark", "staerkerer stark", "staerkeres stark", "staerkst stark", "staerkste stark",
    "staerkstem stark", "staerksten stark", "staerkster stark", "staerkstes stark", "aerem aer",
    "aeren aer", "aere aer", "aerer aer", "aeres aer", "aerere aer", "aererem aer", "aereren aer",
    "aererer aer", "aereres aer", "aerst aer", "aerste aer", "aerstem aer", "aersten aer", "aerster aer",
    "aerstes aer", "aelter alt", "aeltere alt", "aelterem alt", "aelteren alt", "aelterer alt",
    "aelteres alt", "aeltste alt", "aeltstem alt", "aeltsten alt", "aeltster alt", "aeltstes alt",
    "aenker ank", "aenkere ank", "aenkerem ank", "aenkeren ank", "aenkeres ank", "aenkste ank",
    "aenkstem ank", "aenksten ank", "aenkster ank", "aenkstes ank", "uerzer urz", "uerzerem urz",
    "uerzeren urz", "uerzerer urz", "uerzeres urz", "uerzeste urz", "uerzestem urz", "uerzesten urz",
    "uerzester urz", "uerzestes urz", "uemmer umm", "uemmere umm", "uemmerem umm", "uemmeren umm",
    "uemmerer umm", "uemmeres umm", "uemmste umm", "uemmstem umm", "uemmsten umm", "uemmster umm",
    "uemmstes umm", "oeber ob", "oebere ob", "oeberem ob", "oeberen ob", "oeberer ob", "oeberes ob",
    "oebste oeb", "oebstem ob", "oebsten ob", "oebster ob", "oebstes ob", "aertere art", "aerterem art",
    "aerteren art", "aerterer art", "aerteres art", "aertste art", "aertstem art", "aertsten art",
    "aertster art", "aertstes art", "oeter ot", "oetere ot", "oeterem ot", "oeteren ot", "oeterer ot",
    "oeteres ot", "oeteste ot", "oetestem ot", "oetesten ot", "oetester ot", "oetestes ot", "aene aen",
    "aenem aen", "aenen aen", "aener aen", "aenes aen", "aenst aen", "aenste aen", "aenstem aen",
    "aensten aen", "aenster aen", "aenstes aen", "aenere aen", "aenerem aen", "aeneren aen", "aenerer aen",
    "aeneres aen", "same sam", "samem sam", "samen sam", "samer sam", "sames sam", "samst sam",
    "samste sam", "samstem sam", "samsten sam", "samster sam", "samstes sam", "samere sam", "samerem sam",
    "sameren sam", "samerer sam", "sameres sam", "nes n", "aermer arm", "aermere arm", "aermerem arm",
    "aermeren arm", "aermerer arm", "aermeres arm", "aermste arm", "aermstem arm", "aermsten arm",
    "aermster arm", "aermstes arm", "aerfer arf", "aerfere arf", "aerferem arf", "aerferen arf",
    "aerferer arf", "aerferes arf", "aerfste arf", "aerfstem arf", "aerfsten arf", "aerfster arf",
    "aerfstes arf", "aenger ang", "aengere ang", "aengerem ang", "aengeren ang", "aengerer ang",
    "aengeres ang", "aengst ang", "aengste ang", "aengstem ang", "aengsten ang", "aengster ang",
    "aengstes ang", "ueger ug", "uegere ug", "uegerem ug", "uegeren ug", "uegeres ug", "uegst ug",
    "uegste ug", "uegstem ug", "uegsten ug", "uegster ug", "uegstes ug", "blem bel", "blen bel", "bler bel",
    "blere bel", "ble bel", "bles bel", "dlem del", "dlen del", "dler del", "dlere del", "dle del",
    "dles del", "dlere del", "dlerem del", "dleren del", "dlerer del", "dleres del", "klem kel", "klen kel",
    "kler kel", "klere kel", "kle kel", "kles kel", "klere kel", "klerem kel", "kleren kel", "klerer kel",
    "kleres kel", "innen in", "en us", "en a", "es s", "aene an", "esem", "esen", "eser", "eses", "ern",
    "er", "ere", "erem", "eren", "erer", "eres", "erere", "ererem", "ereren", "ererer", "ereres", "ereste",
    "erestem", "eresten", "erester", "erestes", "est", "ste", "nnen n", "ens", "ers", "ese", "st", "stere",
    "sterem", "steren", "sterer", "steres", "steste", "stestem", "stesten", "stester", "stestes", "se",
    "sem", "sen", "ser", "sere", "serem", "seren", "serer", "seres", "ses", "seste", "sestem", "sesten",
    "sester", "sestes", "esestem", "esesten", "esester", "esestes", "eseste", "eserem", "eseren", "eserer",
    "eseres", "esere", "estem", "esten", "ester", "estes", "este", "est", "stem", "sten", "ster", "stes",
    "nen", "em", "en", "er", "es", "se", "e", "s", "n", "(r)", "[r]", "(tm)", "[tm]", "(c)", "®"_w, "©"_w,
};
// The words with an umlaut are listed in both spellings, für and fuer, über and ueber, so that
// either one matches.
constexpr std::string_view kGermanEmptyWords[] = {
    "an", "für"_w, "fuer", "in", "im", "ins", "mit", "per", "über"_w, "ueber", "via", "vom", "von", "zu",
    "zum", "zur", "an", "das", "den", "dem", "der", "des", "die", "mein", "meine", "meinem", "meinen",
    "meiner", "meines", "dein", "deine", "deinem", "deinen", "deiner", "deines", "sein", "seine", "seinem",
    "seinen", "seiner", "seines", "ihr", "ihre", "ihrem", "ihren", "ihrer", "ihres", "unser", "unsere",
    "unserem", "unseren", "unserer", "unseres", "eur", "eure", "eurem", "euren", "eurer", "eures", "aller",
    "ein", "eine", "einem", "einen", "einer", "eines",
};

// The first three rules carry no tilde: they fit açoes but not ações. The word açoes fits both the
// first rule and "oes ao", with the same result, açao.
constexpr std::string_view kPortugueseSuffixes[] = {
    "çoes çao"_w, "coes cao", "oes ao", "is l", "ens em", "s", "(s)", "(r)", "[r]", "(tm)", "[tm]", "(c)",
    "®"_w, "©"_w,
};
constexpr std::string_view kPortugueseEmptyWords[] = {
    "de", "do", "da", "dos", "das", "o", "a", "os", "as", "sobre", "dea", "ded",
};

// Gender and number are folded into one form: blancos, blancas and blanca give blanco by "os o",
// "as o" and "a o". Some feminine words fit two such rules: doctora gives doctoro by "a o" and
// doctor by "ora or".
constexpr std::string_view kSpanishSuffixes[] = {
    "ones on", "uses us", "os o", "as o", "a o", "ores or", "oras or", "ora or", "esas es", "esa es",
    "eses es", "es", "s", "(r)", "[r]", "(tm)", "[tm]", "(c)", "®"_w, "©"_w,
};
constexpr std::string_view kSpanishEmptyWords[] = {
    "a", "al", "con", "de", "del", "n", "entre", "para", "sobre", "via", "el", "la", "los", "las", "alguna",
    "algunas", "alguno", "algunos", "distinta", "distintas", "distinto", "distintos", "ese", "mi", "mis",
    "nuestra", "nuestras", "nuestro", "nuestros", "su", "sus", "toda", "todas", "todo", "todos", "tu", "un",
    "una", "unas", "unos", "vuestra", "vuestras", "vuestro", "vuestros",
};

// Dutch spelling changes in the plural, and many of these rules undo it: zakken gives zak, huizen
// gives huis and jaren gives jaar. Where the plural does not show the length of the vowel, one
// ending has two rules: benen gives been by "enen een" and ben by "enen en".
constexpr std::string_view kDutchSuffixes[] = {
    "heden heid", "uren uur", "kken k", "llen l", "ssen s", "ppen p", "tten t", "nnen n", "mmen m",
    "ggen g", "ffen f", "dden d", "rren r", "bben b", "enen een", "enen en", "zen s", "en e", "een e",
    "eren eer", "ezen ees", "a um", "ci cus", "ame aam", "anen aan", "alen aal", "jes je", "euzen eus",
    "elen eel", "aren aar", "lieden man", "lui man", "bare baar", "loze loos", "euze eus", "ele eel",
    "ale aal", "ieven ief", "ure uur", "onen oon", "one oon", "tjes", "tje", "jes", "je", "eren", "dere",
    "der", "ere", "sen", "en", "n", "'s", "e", "s", "er", "ste", "st", "(s)", "(r)", "[r]", "(tm)", "[tm]",
    "(c)", "®"_w, "©"_w,
};
constexpr std::string_view kDutchEmptyWords[] = {
    "de", "het", "een", "van", "haar", "jouw", "jullie", "mijn", "ons", "uw", "zijn",
};

// A plural in i may come from three singulars, so libri gives libro, libra and libre by the rules
// for i. The longer rules also drop the h that only the plural needs: laghi gives lago, amiche
// gives amica.
constexpr std::string_view kItalianSuffixes[] = {
    "chi co", "ghi go", "i o", "i a", "i e", "e a", "ghe ga", "che ca", "à"_w,
};
// The trade marks stand here as whole words, while the other languages list them as suffixes.
constexpr std::string_view kItalianEmptyWords[] = {
    "degli", "dello", "delle", "della", "dell'", "dell", "del'", "com", "del", "dei", "de", "di", "d'",
    "(r)", "[r]", "(tm)", "[tm]", "(c)", "®"_w, "©"_w,
};
// clang-format on

struct LanguageLists {
    eLang language;
    // Without kCommonEmptyWords, which buildAllSets adds.
    std::span<const std::string_view> emptyWords;
    std::span<const std::string_view> suffixes;
    std::span<const std::string_view> prefixes;
};

// A language without a row gets no words from the loop in buildAllSets; the English and French mix
// has none because it is merged from the two finished entries.
constexpr LanguageLists kLists[] = {
    {kEnglish, kEnglishEmptyWords, kEnglishSuffixes, {}},
    {kFrench, kFrenchEmptyWords, kFrenchSuffixes, kFrenchPrefixes},
    {kGerman, kGermanEmptyWords, kGermanSuffixes, {}},
    {kPortuguese, kPortugueseEmptyWords, kPortugueseSuffixes, {}},
    {kSpanish, kSpanishEmptyWords, kSpanishSuffixes, kFrenchPrefixes},
    {kDutch, kDutchEmptyWords, kDutchSuffixes, {}},
    {kItalian, kItalianEmptyWords, kItalianSuffixes, kFrenchPrefixes},
};

// The language value is the index, so a row's language must not lie above kJapanese, or the loop
// would write past the array.
std::array<BuiltInWordSets, kJapanese + 1> buildAllSets() {
    std::array<BuiltInWordSets, kJapanese + 1> all;
    for (const LanguageLists& lists : kLists) {
        BuiltInWordSets& sets = all[lists.language];
        // These go into each listed language, so the English "and" is an empty word in French and
        // German too.
        sets.emptyWords.addAll(kCommonEmptyWords);
        sets.emptyWords.addAll(lists.emptyWords);
        sets.suffixes.addAll(lists.suffixes);
        sets.prefixes.addAll(lists.prefixes);
    }

    // Has to follow the loop, because it copies the finished English entry. The copy is separate,
    // so the merges below leave the entries of English and French as they are.
    BuiltInWordSets& mixed = all[kEnglishFrench] = all[kEnglish];
    mixed.emptyWords.merge(all[kFrench].emptyWords);
    mixed.suffixes.merge(all[kFrench].suffixes);
    // English has no prefixes of its own, so those of the mix are the French ones.
    mixed.prefixes.merge(all[kFrench].prefixes);
    return all;
}

}  // namespace

// The static array is built once, even when several threads make the first call together, and the
// references stay valid until the program ends.
const BuiltInWordSets& BuiltInWordSets::of(int language) {
    static const auto all = buildAllSets();
    // A value outside 0 to kJapanese, such as -1, gets the entry of kAllLanguages instead of being
    // used as an index.
    return all[language >= 0 && language <= kJapanese ? language : kAllLanguages];
}

}  // namespace OVEX
