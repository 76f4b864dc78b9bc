#include "Extractor/inflection/WordTables.h"

#include <algorithm>

#include "common/encoding/CharClassTable.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

std::string_view stemOf(std::string_view word, const EndingRule& rule) {
    return word.substr(0, word.size() - rule.ending.size());
}

const EndingRule* findRule(std::span<const EndingRule> table, std::string_view word) {
    for (const EndingRule& rule : table) {
        if (word.ends_with(rule.ending) && (!rule.acceptsStem || rule.acceptsStem(stemOf(word, rule))))
            return &rule;
    }
    return nullptr;
}

}  // namespace

bool isListed(std::span<const std::string_view> list, std::string_view word) {
    return std::ranges::find(list, word) != list.end();
}

bool replaceByPartner(std::span<const WordPair> pairs, std::string& word) {
    for (const WordPair& pair : pairs) {
        const bool isSingular = word == pair.singular;
        if (isSingular || (!pair.oneWay && word == pair.plural)) {
            word = isSingular ? pair.plural : pair.singular;
            return true;
        }
    }
    return false;
}

bool rewriteEnding(std::span<const EndingRule> table, std::string& word) {
    const EndingRule* rule = findRule(table, word);
    if (!rule) return false;
    word.resize(word.size() - rule->ending.size());
    word += rule->replacements;
    return true;
}

void rewriteEndingOrAppendS(std::span<const EndingRule> table, std::string& word) {
    if (!rewriteEnding(table, word)) word += 's';
}

bool appendEndingForms(std::span<const EndingRule> table, std::string_view word, Words& forms) {
    const EndingRule* rule = findRule(table, word);
    if (!rule) return false;
    appendForms(stemOf(word, *rule), rule->replacements, forms);
    return true;
}

void appendForms(std::string_view stem, std::string_view endings, Words& forms) {
    for (const std::string_view ending : splitFields(endings, ' '))
        forms.push_back(std::string(stem).append(ending));
}

bool endsWithVowel(std::string_view word) {
    return !word.empty() && CharClassTable::instance().isVowel(word.back());
}

bool hasDigit(std::string_view word) { return std::ranges::any_of(word, isAsciiDigit); }

}  // namespace OVEX
