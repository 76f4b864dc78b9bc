// German inflects single words, by their ending: the declension and comparison of an adjective, or the
// plural and genitive of a noun. A word with an unknown ending is treated as an adjective.

#include "Extractor/inflection/WordTables.h"
#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kDeclension = "e em en es er";
constexpr std::string_view kComparativeDeclension = "ere erem eren erer eres";
constexpr std::string_view kDeclensionOfDegree = "e em en er es";
constexpr std::string_view kEndingsBeforeEst[] = {"d", "s", "t", "x", "z", "ß"_w, "sch"};

/// What replaces the key at the end of a word. A row with a superlative is an adjective's.
struct Paradigm {
    std::string_view key;
    std::string_view comparative;  ///< Only where it takes an umlaut.
    std::string_view superlative;
    std::string_view listed;  ///< Endings given in full, with blanks between them.
};

constexpr Paradigm regular(std::string_view key, std::string_view superlative, std::string_view extra = {}) {
    return {key, {}, superlative, extra};
}

constexpr Paradigm umlaut(std::string_view key, std::string_view comparative, std::string_view superlative,
                          std::string_view extra = {}) {
    return {key, comparative, superlative, extra};
}

constexpr Paradigm listed(std::string_view key, std::string_view endings) { return {key, {}, {}, endings}; }

// The first row whose key ends the word is used.
constexpr Paradigm kGermanParadigmTable[] = {
    regular("bar", "barst"),
    regular("ern", "ernst"),
    listed("schaft", "schaften"),
    regular("haft", "haftest"),
    regular("ig", "igst", "igs"),
    regular("isch", "ischst"),
    regular("ich", "ichst", "ichs"),
    regular("los", "losest"),
    regular("sam", "samst"),
    regular("voll", "vollst"),
    regular("wert", "wertest"),
    regular("frei", "freiest"),
    regular("leer", "leerst", "leerst"),
    regular("fest", "festest"),
    regular("echt", "echtest"),
    umlaut("arm", "ärmer"_w, "ärmst"_w),
    listed("sicher", "sichere sicherem sicheren sicheres sicherer"),
    listed("er", "ere erem eren erer eres"),
    umlaut("stark", "stärker"_w, "stärkst"_w),
    regular("ant", "antest"),
    listed("ast", "aste asts astes asten"),
    listed("ismus", "ismusen"),
    listed("ling", "lings linge lingen"),
    listed("en",
           "ens ene enem enen ener enes enst enste enstem ensten enster enstes "
           "enere enerem eneren enerer eneres"),
    listed("or", "ors oren"),
    listed("us", "en"),
    listed("e", "en"),
    listed("el", "els eln le ler len les lem lere lerer leren leres lerem elste elster elsten elstes elstem"),
    regular("klein", "kleinst"),
    listed("a", "as en"),
    listed("ei", "eien"),
    listed("eit", "eite eitem eiten eiter eites"),
    listed("in", "innen"),
    listed("ion", "ionen"),
    listed("tät"_w, "täten"_w),
    listed("ung", "ungen"),
    listed("ur", "uren"),
    listed("ment", "ments menten"),
    listed("tum", "tums tumes"),
    umlaut("hart", "härter"_w, "härtst"_w, "harts"),
    umlaut("kalt", "kälter"_w, "kältst"_w),
    umlaut("krank", "kränker"_w, "kränkst"_w),
    umlaut("lang", "länger"_w, "längst"_w),
    umlaut("scharf", "schärfer"_w, "schärfst"_w),
    umlaut("schwarz", "schwärzer"_w, "schwärzest"_w),
    umlaut("klug", "klüger"_w, "klügst"_w),
    umlaut("groß"_w, "größer"_w, "größt"_w),
    umlaut("arg", "ärger"_w, "ärgst"_w),
    umlaut("rot", "röter"_w, "rötest"_w),
    umlaut("dumm", "dümmer"_w, "dümmst"_w),
    listed("nis", "nisse"),
    listed("hoch",
           "hohe hohem hohen hohes hoher höher höhere höherem höheren höherer höheres "
           "höchste höchstem höchsten höchster höchstes"_w),
    umlaut("kurz", "kürzer"_w, "kürzest"_w),
    umlaut("grob", "gröber"_w, "gröbst"_w),
    listed("neu",
           "neue neuem neuen neuer neues neuere neuerem neueren neuerer neueres "
           "neueste neuestem neuesten neuester neuestes"),
    listed("um", "ums en"),
};

void appendParadigm(const Paradigm& row, const std::string& word, Words& forms) {
    const std::string stem = word.substr(0, word.size() - row.key.size());
    if (!row.superlative.empty()) {
        appendForms(word, kDeclension, forms);
        if (row.comparative.empty()) {
            appendForms(word, kComparativeDeclension, forms);
        } else {
            const std::string comparative = stem + std::string(row.comparative);
            forms.push_back(comparative);
            appendForms(comparative, kDeclensionOfDegree, forms);
        }
        appendForms(stem + std::string(row.superlative), kDeclensionOfDegree, forms);
    }
    if (!row.listed.empty()) appendForms(stem, row.listed, forms);
}

std::string superlativeOf(const std::string& word) {
    for (const std::string_view ending : kEndingsBeforeEst) {
        if (word.ends_with(ending)) return word + "est";
    }
    return word + "st";
}

void inflectGermanWord(FlexionContext& ctx, const std::string& word) {
    for (const Paradigm& row : kGermanParadigmTable) {
        if (word.ends_with(row.key)) return appendParadigm(row, word, ctx.forms);
    }
    appendForms(superlativeOf(word), kDeclensionOfDegree, ctx.forms);
    if (endsWithVowel(word)) return;
    appendForms(word, kDeclension, ctx.forms);
    appendForms(word, kComparativeDeclension, ctx.forms);
}

}  // namespace

void inflectGermanTerm(FlexionContext& ctx, const std::string& term) {
    const Words words = splitString(term, " ");
    if (term.size() < ctx.minLength || words.size() != 1) return;
    ctx.forms.push_back(words[0]);
    inflectGermanWord(ctx, words[0]);
}

}  // namespace OVEX
