#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"

#include <algorithm>

#include "Extractor/vyrmExtractComponent/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/language/LanguageWordSets.h"
#include "common/Strings.h"
#include "common/Windows1252.h"

namespace OVEX {
namespace {

constexpr ByteSet kVowels("'aàeéèêëiïîoôöuy"_w);
constexpr ByteSet kConsonants("bcdfghjklmnpqrstvwxz");

constexpr int kEqualScore = 1000;
constexpr int kLeadingVowelScore = 3;

}  // namespace

void FuzzyKeyBuilder::setWordSets(LanguageWordSets* wordSets, int language) {
    wordSets_ = wordSets;
    language_ = language;
}

void FuzzyKeyBuilder::computeKey(std::string_view word, std::string& out, bool appendShortMark, int length,
                                 bool applyMinimum) const {
    if (applyMinimum && length < minLength_) {
        out = word;
        if (appendShortMark) out += "_0";
        return;
    }
    out.clear();
    bool afterLetter = false;
    bool vowelSeen = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const bool vowel = kVowels.contains(c);
        const bool consonant = kConsonants.contains(c);
        const bool innerVowel = vowel && afterLetter && vowelSeen;
        const bool doubled = consonant && i + 1 < word.size() && word[i + 1] == c;
        if (!innerVowel && !doubled) out += c;
        // An initial vowel is kept besides the first one that follows it.
        if (vowel && i > 0) vowelSeen = true;
        afterLetter = vowel || consonant;
    }
}

void FuzzyKeyBuilder::loadExclusions(VyrmDico& dico, const std::vector<std::string>& lines) {
    // All pairs must be known before the first term is put into a group.
    std::vector<VyrmConcept> terms;
    for (const std::string& line : lines) {
        const std::vector<std::string_view> sides = splitFields(line, '\t');
        if (sides.size() > 2) continue;
        const std::size_t first = terms.size();
        for (const std::string_view side : sides) {
            if (isKnownWord(side)) terms.emplace_back(dico, 0, std::string(side), kUnknownTypeId);
        }
        if (sides.empty() || terms.size() - first < sides.size()) continue;
        const std::string a = orderedWordsText(dico, terms[first]);
        const std::string b = orderedWordsText(dico, terms.back());
        exclusions_.emplace(a, b);
        exclusions_.emplace(b, a);
    }
    for (VyrmConcept& term : terms) registerKeyGroup(dico, term);
}

void FuzzyKeyBuilder::clearExclusions() {
    exclusions_.clear();
    keyGroups_.clear();
}

bool FuzzyKeyBuilder::isKnownWord(std::string_view text) const {
    std::string stem;
    wordSets_->stemWord(language_, text, stem);
    return !stem.empty() && wordSets_->hasWordEntry(stem);
}

std::string FuzzyKeyBuilder::orderedWordsText(VyrmDico& dico, VyrmConcept& term) const {
    std::map<std::string, std::string_view> wordsByStem;
    std::string stem;
    for (const VyrmWord& word : term.getWordsList()) {
        word.computeNormalizedForm(dico, stem, false, "", 0);
        if (!stem.empty()) wordsByStem.emplace(stem, word.getForm());
    }
    std::string text;
    for (const auto& entry : wordsByStem) text.append(text.empty() ? "" : " ").append(entry.second);
    LanguageWordSets::foldSpelling(language_, text);
    return text;
}

void FuzzyKeyBuilder::registerKeyGroup(VyrmDico& dico, VyrmConcept& term) {
    std::string key;
    term.computeSortedKey(key, true, false);
    std::string text = orderedWordsText(dico, term);
    std::vector<Group>& groups = keyGroups_[key];
    const auto group = std::ranges::find_if(groups, [&](const Group& g) { return isCompatible(text, g); });
    (group == groups.end() ? groups.emplace_back() : *group).insert(std::move(text));
}

bool FuzzyKeyBuilder::isCompatible(const std::string& text, const Group& group) const {
    return std::ranges::none_of(group, [&](const std::string& member) {
        return exclusions_.contains({text, member});
    });
}

std::string FuzzyKeyBuilder::disambiguateKey(std::string_view key, std::string_view form) const {
    const auto groups = keyGroups_.find(key);
    if (groups == keyGroups_.end()) return std::string(key);

    int best = 0;
    int bestGroup = 0;
    int number = 0;
    for (const Group& group : groups->second) {
        ++number;
        for (const std::string& member : group) {
            const int score = similarity(form, member);
            if (score <= best) continue;
            best = score;
            bestGroup = number;
        }
    }
    return std::string(key) + "~#" + std::to_string(bestGroup);
}

int FuzzyKeyBuilder::similarity(std::string_view a, std::string_view b) {
    if (a == b) return kEqualScore;
    int score = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] == b[i]) score += kVowels.contains(a[i]) ? kLeadingVowelScore : 1;
        const char fromEnd = a[a.size() - 1 - i];
        if (fromEnd == b[b.size() - 1 - i] && kVowels.contains(fromEnd)) ++score;
    }
    return score;
}

}  // namespace OVEX
