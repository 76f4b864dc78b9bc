#include "Extractor/vyrmGroupingComponent/SynoTable.h"

#include <algorithm>

#include "Extractor/vyrmExtractComponent/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/rules/SynonymesLoader.h"
#include "common/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

bool sharesWord(std::string_view a, std::string_view b) {
    const std::vector<std::string> words = splitString(a, " ");
    return std::ranges::find_first_of(words, splitString(b, " ")) != words.end();
}

std::string literal(std::string_view text) { return std::string("!").append(text); }

}  // namespace

SynoTable::SynoTable(VyrmDico& dico)
    : dico_(dico),
      wordSets_(dico.getProject()->getLanguageWordSets()),
      language_(dico.getProject()->getResource()->getLanguage()) {}

std::string_view SynoTable::takeWord(std::string_view& text) {
    std::size_t start = 0;
    while (start < text.size() && text[start] == ' ') ++start;
    std::size_t end = start;
    while (end < text.size() && text[end] != ' ' && text[end] != '\'') ++end;
    if (end == start && end < text.size()) ++end;  // the apostrophe
    const std::string_view word = text.substr(start, end - start);
    text.remove_prefix(end);
    return word;
}

int SynoTable::addRule(std::string_view line) {
    const std::optional<SynonymRuleText> rule = parseSynonymRule(line);
    if (!rule) return -1;

    // A target that maps to itself is safe from the rule: "bank account" gets no second "account".
    if (rule->protectedTarget) {
        insertRule(literal(rule->target), rule->target);
    } else if (sharesWord(rule->left, rule->target) && wordCount(rule->left) < wordCount(rule->target)) {
        insertRule(rule->target, rule->target);
    }
    const int specialTokens = insertRule(rule->left, rule->target);
    if (!rule->left.starts_with('!')) insertRule(literal(rule->left), rule->target);
    return specialTokens;
}

int SynoTable::insertRule(std::string_view left, std::string_view target, Tokens tokens) {
    int specialTokens = 0;
    std::size_t node = 0;
    std::string_view rest = left;
    for (std::string_view token; !(token = takeWord(rest)).empty();) {
        std::string key(token);
        if (tokens == Tokens::Interpreted) {
            const bool isLiteral = token.starts_with('!');
            if (isLiteral) key.erase(0, 1);
            if (isLiteral || addPattern(nodes_[node], token)) {
                ++specialTokens;
            } else if (std::string stem = stemOf(token); !stem.empty()) {
                key = std::move(stem);
            }
        }
        if (node == 0) rootKeys_.add(key);
        node = nodes_[node].children.emplace(std::move(key), nodes_.size()).first->second;
        if (node == nodes_.size()) nodes_.emplace_back();
    }
    if (node != 0) nodes_[node].rule = Rule{std::string(left), std::string(target)};
    return specialTokens;
}

bool SynoTable::addPattern(Node& node, std::string_view token) {
    const bool openStart = token.starts_with('*') && token.size() > 1;
    const bool openEnd = token.ends_with('*');
    if (!openStart && !openEnd) return false;
    if (!openStart) {
        node.prefixPatterns.emplace(token);
    } else {
        (openEnd ? node.infixPatterns : node.suffixPatterns).emplace(token);
    }
    return true;
}

SynoTable::Match SynoTable::match(std::string_view text) const {
    Match longest;
    std::string_view rest = text;
    for (const Node* node = &nodes_.front(); !node->children.empty();) {
        const std::string_view word = takeWord(rest);
        node = word.empty() ? nullptr : findChild(*node, word);
        if (!node) break;
        if (node->rule) longest = {&*node->rule, text.size() - rest.size()};
    }
    return longest;
}

bool SynoTable::matchesAnywhere(std::string_view text) const {
    if (nodes_.size() == 1) return false;
    for (; !text.empty(); takeWord(text)) {
        if (match(text).rule) return true;
    }
    return false;
}

const SynoTable::Node* SynoTable::findChild(const Node& node, std::string_view word) const {
    const bool isRoot = &node == &nodes_.front();
    const auto find = [&](std::string_view key) {
        return isRoot && !rootKeys_.mayHold(key) ? node.children.end() : node.children.find(key);
    };
    auto child = find(word);
    if (child == node.children.end()) {
        if (const std::string* pattern = findPattern(node, word)) {
            child = node.children.find(*pattern);
        } else if (word != "^" && word != "$") {
            const std::string stem = stemOf(word);
            if (!stem.empty() && stem != word) child = find(stem);
        }
    }
    return child == node.children.end() ? nullptr : &nodes_[child->second];
}

const std::string* SynoTable::findPattern(const Node& node, std::string_view word) {
    for (const std::string& pattern : node.prefixPatterns) {
        if (word.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1))) return &pattern;
    }
    for (const std::string& pattern : node.suffixPatterns) {
        if (word.ends_with(std::string_view(pattern).substr(1))) return &pattern;
    }
    for (const std::string& pattern : node.infixPatterns) {
        if (contains(word, std::string_view(pattern).substr(1, pattern.size() - 2))) return &pattern;
    }
    return nullptr;
}

std::string SynoTable::stemOf(std::string_view word) const {
    std::string stem;
    wordSets_.stemWord(language_, word, stem);
    return stem;
}

unsigned SynoTable::wordCount(std::string_view text) const {
    return VyrmConcept(dico_, 0, std::string(text), kUnknownTypeId).getNbWords();
}

}  // namespace OVEX
