/*
 * Reduces words to fuzzy keys in one pass over their bytes, and tells apart words that share a key
 * but were listed as exclusions. loadExclusions() first records the excluded pairs and then sorts
 * the known terms into groups under their keys; disambiguateKey() later picks the group whose
 * member resembles a form most. Loading and clearing change the maps that the const methods read,
 * so they must not overlap with calls from other threads.
 */
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"

#include <algorithm>

#include "common/encoding/Windows1252.h"
#include "common/strings/Strings.h"

namespace OVEX {
namespace {

// Holds one byte for each vowel, as in Windows-1252 text; the apostrophe counts as a vowel. Bytes
// in neither set, such as capitals, are kept and end a run of letters.
constexpr ByteSet kVowels("'aàeéèêëiïîoôöuy"_w);
constexpr ByteSet kConsonants("bcdfghjklmnpqrstvwxz");

// Above any sum for words under 250 bytes, as one offset adds at most 4.
constexpr int kEqualScore = 1000;
// Given for a vowel shared at the same offset anywhere in the word, not just at its start.
constexpr int kLeadingVowelScore = 3;

}  // namespace

void FuzzyKeyBuilder::computeKey(std::string_view word, std::string& out, bool appendShortMark, int length,
                                 bool applyMinimum) const {
    out.assign(word);
    turnIntoKey(out, appendShortMark, length, applyMinimum);
}

// "letter" becomes "letr": the first "t" and the second "e" go. "apple" becomes "aple", because
// its initial "a" does not count as the vowel already seen.
void FuzzyKeyBuilder::turnIntoKey(std::string& word, bool appendShortMark, int length,
                                  bool applyMinimum) const {
    if (applyMinimum && length < minLength_) {
        if (appendShortMark) word += "_0";
        return;
    }
    // The key drops letters and never adds one, so each byte is written where it was read or before.
    std::size_t written = 0;
    bool afterLetter = false;
    bool vowelSeen = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char c = word[i];
        const bool vowel = kVowels.contains(c);
        const bool consonant = kConsonants.contains(c);
        // A vowel after a byte that is no letter stays, so "semi-auto" gives "sem-at".
        const bool innerVowel = vowel && afterLetter && vowelSeen;
        // Drops all but the last of a run of equal consonants. Looking ahead works because writing
        // never gets past `i`.
        const bool doubled = consonant && i + 1 < word.size() && word[i + 1] == c;
        if (!innerVowel && !doubled) word[written++] = c;
        // An initial vowel is kept besides the first one that follows it.
        if (vowel && i > 0) vowelSeen = true;
        afterLetter = vowel || consonant;
    }
    word.resize(written);
}

void FuzzyKeyBuilder::loadExclusions(IFuzzyExclusionTerms& terms, const std::vector<std::string>& lines) {
    // All pairs must be known before the first term is put into a group.
    std::vector<ExclusionForms> known;
    for (const std::string& line : lines) {
        const std::vector<std::string_view> sides = splitFields(line, '\t');
        if (sides.size() > 2) continue;
        const std::size_t first = known.size();
        for (const std::string_view side : sides) {
            if (auto forms = terms.getExclusionForms(side)) known.push_back(std::move(*forms));
        }
        // With one side of a pair unknown no exclusion is made, yet the known side stays in
        // `known` and is still grouped below.
        if (sides.empty() || known.size() - first < sides.size()) continue;
        const std::string& a = known[first].orderedWordsText;
        const std::string& b = known.back().orderedWordsText;
        // Stored both ways round, so that isCompatible() needs one lookup per member.
        exclusions_.emplace(a, b);
        exclusions_.emplace(b, a);
    }
    for (const ExclusionForms& term : known) registerKeyGroup(term);
}

void FuzzyKeyBuilder::clearExclusions() {
    exclusions_.clear();
    keyGroups_.clear();
}

// Takes the first group without an excluded member, else opens a new one at the end, so earlier
// groups keep their numbers. If a excludes b and c, a gets group 1, and b and c share group 2.
void FuzzyKeyBuilder::registerKeyGroup(const ExclusionForms& term) {
    std::vector<Group>& groups = keyGroups_[term.key];
    const auto group =
        std::ranges::find_if(groups, [&](const Group& g) { return isCompatible(term.orderedWordsText, g); });
    (group == groups.end() ? groups.emplace_back() : *group).insert(term.orderedWordsText);
}

bool FuzzyKeyBuilder::isCompatible(const std::string& text, const Group& group) const {
    return std::ranges::none_of(group, [&](const std::string& member) {
        return exclusions_.contains({text, member});
    });
}

std::string FuzzyKeyBuilder::disambiguateKey(std::string_view key, std::string_view form) const {
    const auto groups = keyGroups_.find(key);
    if (groups == keyGroups_.end()) return std::string(key);

    // Groups count from 1. A tie keeps the earlier group, and a form that scores 0 everywhere gets
    // "~#0".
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

// "car" and "cat" score 5: 1 for "c", 3 for "a", and 1 more for "a" at the same distance from the
// end.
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
