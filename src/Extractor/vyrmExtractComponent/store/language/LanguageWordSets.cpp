// Stemming here needs no lexicon. A suffix rule only proposes a stem; it is taken when the corpus
// itself shows that word, so "stories" becomes "story" only where "story" occurs too.
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/language/BuiltInWordSets.h"
#include "common/encoding/CharClassTable.h"
#include "common/encoding/Windows1252.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

struct Folding {
    std::string_view from;
    std::string_view to;
};

/// Applied in this order, so that an umlaut and its spelled-out form both end as the plain vowel.
constexpr Folding kGermanSpellings[] = {
    {"ü"_w, "ue"}, {"ä"_w, "ae"}, {"ö"_w, "oe"}, {"ß"_w, "ss"}, {"ue", "u"}, {"ae", "a"}, {"oe", "o"},
};

constexpr Folding kWesternAccents[] = {
    {"ÀÁÂÃÄÅ"_w, "A"}, {"àáâãäå"_w, "a"}, {"Ç"_w, "C"},    {"ç"_w, "c"}, {"Ð"_w, "D"},  {"ÈÉÊË"_w, "E"},
    {"èéêë"_w, "e"},   {"ÌÍÎÏ"_w, "I"},   {"ìíîï"_w, "i"}, {"Ñ"_w, "N"}, {"ñ"_w, "n"},  {"ÒÓÔÕÖØ"_w, "O"},
    {"òóôõöø"_w, "o"}, {"ÙÚÛÜ"_w, "U"},   {"ùúûü"_w, "u"}, {"Ý"_w, "Y"}, {"ýÿ"_w, "y"},
};

/// Bytes of windows-1250. Both cases of a letter give the lower-case base letter.
constexpr Folding kCentralEuropeanAccents[] = {
    {"\x8A\x8C\x9A\x9C\xAA\xBA", "s"},
    {"\x8D\x9D\xDE\xFE", "t"},
    {"\x8E\x8F\x9E\x9F\xAF\xBF", "z"},
    {"\xA3\xB3\xBC\xBE\xC5\xE5", "l"},
    {"\xA5\xB9\xC1\xC2\xC3\xC4\xE1\xE2\xE3\xE4", "a"},
    {"\xC0\xD8\xE0\xF8", "r"},
    {"\xC6\xC7\xC8\xE6\xE7\xE8", "c"},
    {"\xC9\xCA\xCB\xCC\xE9\xEA\xEB\xEC", "e"},
    {"\xCD\xCE\xED\xEE", "i"},
    {"\xCF\xD0\xEF\xF0", "d"},
    {"\xD1\xD2\xF1\xF2", "n"},
    {"\xD3\xD4\xD5\xD6\xF3\xF4\xF5\xF6", "o"},
    {"\xD9\xDA\xDB\xDC\xF9\xFA\xFB\xFC", "u"},
    {"\xDD\xFD", "y"},
};

std::array<char, 256> buildAccentMap() {
    std::span<const Folding> accents = kWesternAccents;
    if (CharClassTable::instance().charset() == kEncodingWindows1250) accents = kCentralEuropeanAccents;

    std::array<char, 256> map{};
    for (std::size_t byte = 0; byte < map.size(); ++byte) map[byte] = static_cast<char>(byte);
    for (const Folding& folding : accents) {
        for (const unsigned char byte : folding.from) map[byte] = folding.to.front();
    }
    return map;
}

void dropEnding(std::string& word, std::string_view ending) {
    if (word.ends_with(ending)) word.resize(word.size() - ending.size());
}

void dropPrefix(const Setelems& prefixes, std::string& word) {
    // Every length beyond the word's would try the whole word again.
    const std::size_t longest = std::min(prefixes.getMaxKeyLength(), std::max<std::size_t>(word.size(), 2));
    for (std::size_t length = longest; length >= 2; --length) {
        if (prefixes.contains(std::string_view(word).substr(0, length))) {
            word.erase(0, length);
            return;
        }
    }
}

std::size_t startOfLongestEnding(const Setelems& suffixes, std::string_view word) {
    return word.size() - std::min(word.size(), suffixes.getMaxKeyLength());
}

/// Cuts off the longest ending whose last rule replaces it by nothing.
void stripEnding(const Setelems& suffixes, std::string& word) {
    for (std::size_t start = startOfLongestEnding(suffixes, word); start < word.size(); ++start) {
        const Setelems::Values* replacements = suffixes.find(std::string_view(word).substr(start));
        if (replacements != nullptr && replacements->back().empty()) {
            word.resize(start);
            return;
        }
    }
}

/// The first eight bytes as a number that orders like the text, zeros standing in for missing bytes.
std::uint64_t leadingBytes(std::string_view text) {
    std::uint64_t head = 0;
    for (std::size_t i = 0; i < sizeof head; ++i) {
        head = head << 8 | (i < text.size() ? static_cast<unsigned char>(text[i]) : 0U);
    }
    return head;
}

}  // namespace

bool LanguageWordSets::isEmptyWord(int language, std::string_view word) const {
    return BuiltInWordSets::of(language).emptyWords.contains(word);
}

void LanguageWordSets::addWords(const std::vector<std::string>& words) {
    substitutionKeywords_.insert(words.begin(), words.end());
}

void LanguageWordSets::foldSpelling(int language, std::string& word) {
    if (language == kGerman) {
        for (const Folding& folding : kGermanSpellings) replaceAll(word, folding.from, folding.to);
    }
    static const std::array<char, 256> accentMap = buildAccentMap();
    // Accents lie above the ASCII range, and most words have none.
    unsigned char allBits = 0;
    for (const char byte : word) allBits |= static_cast<unsigned char>(byte);
    if (allBits < 0x80) return;
    for (char& byte : word) byte = accentMap[static_cast<unsigned char>(byte)];
}

void LanguageWordSets::normalizeWord(std::string_view word, std::string& out, int language,
                                     std::string_view typeName, bool stripOnly) {
    if (word == "-" || word == "/") {
        out = typeName == "url" ? word : std::string_view();
        return;
    }
    const BuiltInWordSets& builtIn = BuiltInWordSets::of(language);
    if (builtIn.emptyWords.contains(word) || isSubstitutionKeyword(word)) {
        out.clear();
        return;
    }

    out = word;
    foldSpelling(language, out);
    if (typeName == "Person") return;

    dropEnding(out, "'s");
    dropEnding(out, "'");
    if (out.ends_with(',') || out.ends_with('.')) out.pop_back();
    dropPrefix(builtIn.prefixes, out);
    if (stripOnly) {
        stripEnding(builtIn.suffixes, out);
    } else {
        chooseStem(language, out);
    }
}

/// Takes the first rewriting that is a stem already or a term by itself, else the shortest one that
/// occurs as a word. A term that a longer word took as its stem takes no such shorter word: "loss",
/// the stem of "losses", does not become "los" because "los angeles" occurs.
void LanguageWordSets::chooseStem(int language, std::string& word) {
    if (chosenStems_.contains(word)) return;
    const bool stemOfAnother = termStems_.contains(word);
    const Setelems& suffixes = BuiltInWordSets::of(language).suffixes;

    // The best rewriting so far, as the length of the word that it keeps and the ending that it puts
    // after: a long word is not copied for each rewriting that it is tried with.
    std::size_t bestKept = word.size();
    std::string_view bestEnding;
    std::string candidate;
    for (std::size_t start = startOfLongestEnding(suffixes, word); start < word.size(); ++start) {
        const Setelems::Values* replacements = suffixes.find(std::string_view(word).substr(start));
        if (replacements == nullptr) continue;
        for (const std::string_view replacement : *replacements) {
            candidate.assign(word, 0, start).append(replacement);
            const auto recorded = wordMap_.find(candidate);
            const bool occurs = recorded != wordMap_.end();
            if ((occurs && recorded->second.isTerm) || chosenStems_.contains(candidate)) {
                // Shorter than the word, its own turn comes later.
                termStems_.insert(candidate);
                word = std::move(candidate);
                return;
            }
            if (occurs && !stemOfAnother && candidate.size() < bestKept + bestEnding.size()) {
                bestKept = start;
                bestEnding = replacement;
            }
        }
    }
    word.resize(bestKept);
    word.append(bestEnding);
    chosenStems_.insert(word);
}

void LanguageWordSets::collectConceptWords(VyrmDico& dico, int language) {
    collectConceptWords(dico.getConcepts(kSelectTerms), language);
}

void LanguageWordSets::collectConceptWords(const std::vector<VyrmConcept*>& concepts, int language) {
    std::string key;
    for (VyrmConcept* term : concepts) {
        if (!kSelectTerms[term->getMatchType()]) continue;
        const std::vector<VyrmWord>& words = term->getWordsList();
        const bool single = words.size() == 1;
        for (const VyrmWord& word : words) {
            key = word.getForm();
            foldSpelling(language, key);
            // The key moves into the map when it is new, so a long word is held once as a key.
            const auto [entry, isNew] = wordMap_.try_emplace(std::move(key));
            if (isNew) entry->second = {word.getForm(), single ? term->getTypeId() : kUnknownTypeId, false};
            if (single) entry->second.isTerm = true;
        }
    }
}

int LanguageWordSets::buildStemMap(VyrmDico& dico, int language) {
    // Stems depend on those chosen before, so the order is fixed: longest first, then by folded word.
    // The first bytes of each word, read once, settle most comparisons without a visit to the word.
    struct StemOrder {
        std::size_t length;
        std::uint64_t head;
        const StringMap<RecordedWord>::value_type* entry;
    };
    std::vector<StemOrder> entries;
    entries.reserve(wordMap_.size());
    for (const auto& entry : wordMap_)
        entries.push_back({entry.second.text.size(), leadingBytes(entry.first), &entry});
    std::sort(entries.begin(), entries.end(), [](const StemOrder& a, const StemOrder& b) {
        if (a.length != b.length) return a.length > b.length;
        if (a.head != b.head) return a.head < b.head;
        return a.entry->first < b.entry->first;
    });

    const IVyrmResource& resource = *dico.getProject()->getResource();
    std::string stem;
    for (const StemOrder& order : entries) {
        const auto& [folded, word] = *order.entry;
        normalizeWord(word.text, stem, language, resource.getTypeName(word.typeId), false);
        if (stem != word.text) stemMap_.try_emplace(folded, stem);
    }
    return static_cast<int>(wordMap_.size());
}

bool LanguageWordSets::stemWord(int language, std::string_view word, std::string& out) const {
    out = word;
    foldSpelling(language, out);
    if (const auto stem = stemMap_.find(out); stem != stemMap_.end()) out = stem->second;
    return true;
}

bool LanguageWordSets::isOwnStem(int language, std::string_view word) const {
    const bool foldsAsItStands = language != kGerman && std::ranges::all_of(word, [](char byte) {
                                     return static_cast<unsigned char>(byte) < 0x80;
                                 });
    if (foldsAsItStands) {
        const auto stem = stemMap_.find(word);
        return stem == stemMap_.end() || stem->second == word;
    }
    std::string stem;
    stemWord(language, word, stem);
    return stem == word;
}

void LanguageWordSets::clearWordMaps() { wordMap_.clear(); }

void LanguageWordSets::clearGroupingMaps() {
    stemMap_.clear();
    chosenStems_.clear();
    termStems_.clear();
}

}  // namespace OVEX
