// English forms differ in number only. A term has its last word switched, unless it is built with "and" or
// "of"; those are also taken apart and turned round.

#include "Extractor/inflection/WordTables.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

constexpr std::string_view kEnglishInvariableList[] = {
    "from",   "into", "about", "against", "among", "gas",        "b-to-b",
    "b-to-c", "fide", "inc",   "all",     "any",   "major",      "different",
    "other",  "our",  "some",  "their",   "your",  "hydrolysis", "series",
};

constexpr WordPair kEnglishExceptionList[] = {
    {"potato", "potatoes"}, {"graph", "graphs"},       {"this", "these"},  {"that", "those"}, {"man", "men"},
    {"child", "children"},  {"thesaurus", "thesauri"}, {"echo", "echoes"}, {"mouse", "mice"},
};

constexpr EndingRule kEnglishSuffixRules[] = {
    {"sses", "ss"},              // classes
    {"uses", "us"},              // buses
    {"ies", "y"},                // cities
    {"xes", "x"},                // boxes
    {"hes", "h"},                // churches
    {"man", "men"},              // woman
    {"men", "man"},              // women
    {"ses", "s"},                // gases
    {"ss", "sses"},              // class
    {"us", "uses"},              // bus
    {"sh", "shes"},              // bush, but month and death take "s"
    {"ch", "ches"},              // church
    {"x", "xes"},                // box
    {"y", "ys", endsWithVowel},  // day
    {"y", "ies"},                // city
    {"s", ""},                   // cats
};

/// Turns a word into its other number; false when the rules leave it alone.
bool inflectEnglishWord(std::string& word, std::size_t minLength) {
    if (word.size() < minLength || word.ends_with("ed") || hasDigit(word)) return false;
    if (!isListed(kEnglishInvariableList, word) && !replaceByPartner(kEnglishExceptionList, word)) {
        rewriteEndingOrAppendS(kEnglishSuffixRules, word);
    }
    return true;
}

void addIfToggled(FlexionContext& ctx, Words& words, std::size_t index) {
    if (inflectEnglishWord(words[index], ctx.minLength)) addJoinedForm(ctx, words);
}

/// "sales and marketing director of operations"
void inflectAAndBCOfD(FlexionContext& ctx, const Words& words) {
    addJoinedForm(ctx, {words[0], words[3], "of", words[5]});
    addJoinedForm(ctx, {words[2], words[3], "of", words[5]});
}

/// "sales and marketing director"
void inflectAAndBC(FlexionContext& ctx, Words& words) {
    const std::string c = words[3];
    addIfToggled(ctx, words, 3);
    addJoinedForm(ctx, {words[0], words[3]});
    addJoinedForm(ctx, {words[0], c});
    addJoinedForm(ctx, {words[2], c});
    addJoinedForm(ctx, {words[2], words[3]});
}

/// A second toggle gives a regular word back, so this order visits every pair of numbers.
void addNumberCombinations(FlexionContext& ctx, Words& words) {
    const std::size_t first = 0;
    const std::size_t last = words.size() - 1;
    for (const std::size_t index : {last, last, first, last}) addIfToggled(ctx, words, index);
}

/// "bank of the year", then "bank of year", then "year bank"
void inflectAOfTheB(FlexionContext& ctx, Words& words) {
    addNumberCombinations(ctx, words);
    words = {words.front(), "of", words.back()};
    addNumberCombinations(ctx, words);
    words = {words.back(), words.front()};
    addNumberCombinations(ctx, words);
}

/// "director of sales", then "sales director"
void inflectAOfB(FlexionContext& ctx, Words& words) {
    const std::string a = words[0];
    const std::string b = words[2];
    addIfToggled(ctx, words, 2);
    addIfToggled(ctx, words, 0);
    addJoinedForm(ctx, {words[0], "of", b});

    words = {b, words[0]};
    if (b.ends_with('s')) inflectEnglishWord(words[0], ctx.minLength);
    addJoinedForm(ctx, words);
    addIfToggled(ctx, words, 0);

    words = {b, a};
    addJoinedForm(ctx, words);
    addIfToggled(ctx, words, 0);
}

}  // namespace

void inflectEnglishTerm(FlexionContext& ctx, const std::string& term) {
    Words words = splitString(term, " ");
    if (term.size() < ctx.minLength || words.empty()) return;
    addJoinedForm(ctx, words);

    const std::size_t count = words.size();
    if (count == 6 && words[1] == "and" && words[4] == "of") {
        inflectAAndBCOfD(ctx, words);
    } else if (count == 4 && words[1] == "and") {
        inflectAAndBC(ctx, words);
    } else if (count == 4 && words[1] == "of" && words[2] == "the") {
        inflectAOfTheB(ctx, words);
    } else if (count == 3 && words[1] == "of") {
        inflectAOfB(ctx, words);
    } else {
        addIfToggled(ctx, words, count - 1);
    }
}

}  // namespace OVEX
