/*
 * Holds rewrite rules as a tree of words and finds the longest rule that a text begins with.
 * insertRule adds a node for each new word on a rule's path, and match follows that path word by
 * word. Both split with takeWord and must arrive at the same key for a word, or the rule cannot be
 * reached. The edges of all nodes share one hash table, and the rule texts lie in an arena.
 */
#include "Extractor/vyrmGroupingComponent/SynoTable.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/rules/SynonymesLoader.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

bool sharesWord(std::string_view a, std::string_view b) {
    const std::vector<std::string> words = splitString(a, " ");
    return std::ranges::find_first_of(words, splitString(b, " ")) != words.end();
}

// The mark covers the first word only: "!bank account" splits into "!bank" and "account", and the
// second is still interpreted.
std::string literal(std::string_view text) { return std::string("!").append(text); }

}  // namespace

SynoTable::SynoTable(VyrmDico& dico)
    : dico_(dico),
      wordSets_(dico.getProject()->getLanguageWordSets()),
      language_(dico.getProject()->getResource()->getLanguage()) {}

// An apostrophe ends a word and is then a word itself: "l'eau" gives "l", "'" and "eau". The
// result is empty only when nothing but blanks was left, and those are consumed too, so loops over
// it end.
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

// Returns -1 for a line that does not parse, else the number of special words on the left side;
// the extra rules inserted here are not counted.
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
    // The first word is also stored as written, because findChild tries the exact word before
    // patterns and stems.
    if (!rule->left.starts_with('!')) insertRule(literal(rule->left), rule->target);
    return specialTokens;
}

// Counts the literal and pattern words. processDicoSup takes 0 to mean a plain entry. A left side
// without words stores nothing.
int SynoTable::insertRule(std::string_view left, std::string_view target, Tokens tokens) {
    int specialTokens = 0;
    NodeIndex node = kRoot;
    std::string_view rest = left;
    for (std::string_view token; !(token = takeWord(rest)).empty();) {
        std::string key(token);
        if (tokens == Tokens::Interpreted) {
            const bool isLiteral = token.starts_with('!');
            if (isLiteral) key.erase(0, 1);
            if (isLiteral || addPattern(node, token)) {
                ++specialTokens;
            } else if (std::string stem = stemOf(token); !stem.empty()) {
                key = std::move(stem);
            }
        }
        // findChild asks rootKeys_ first, so a root key missing here would hide its rule.
        if (node == kRoot) rootKeys_.add(key);
        nodes_[node].hasChildren = true;
        const auto next = static_cast<NodeIndex>(nodes_.size());
        // The edge returns `next` only if it is new. After "bank account", the rule "bank loan"
        // gets the existing node for "bank", and only "loan" adds one.
        node = edges_.emplace(node, key, next);
        if (node == next) nodes_.emplace_back();
    }
    if (node != kRoot) setRule(nodes_[node], left, target);
    return specialTokens;
}

void SynoTable::setRule(Node& node, std::string_view left, std::string_view target) {
    // An excluded-term list maps each entry to itself: its text is kept once.
    const std::string_view keptLeft = texts_.keep(left);
    const Rule rule{keptLeft, target == left ? keptLeft : texts_.keep(target)};
    if (node.rule == kNone) {
        node.rule = static_cast<std::uint32_t>(rules_.size());
        rules_.push_back(rule);
    } else {
        // A later rule with the same path replaces the earlier one.
        rules_[node.rule] = rule;
    }
}

bool SynoTable::addPattern(NodeIndex node, std::string_view token) {
    const bool openStart = token.starts_with('*') && token.size() > 1;
    // "bank*" is a prefix, "*ing" a suffix and "*port*" an infix. A lone "*" counts as a prefix
    // with nothing before the star, and so fits every word.
    const bool openEnd = token.ends_with('*');
    if (!openStart && !openEnd) return false;
    std::uint32_t& index = nodes_[node].patterns;
    if (index == kNone) {
        index = static_cast<std::uint32_t>(patterns_.size());
        patterns_.emplace_back();
    }
    Patterns& patterns = patterns_[index];
    if (!openStart) {
        patterns.prefix.emplace(token);
    } else {
        (openEnd ? patterns.infix : patterns.suffix).emplace(token);
    }
    return true;
}

// Goes on past a rule in search of a longer one. With rules for "bank" and "bank account", the
// text "bank account fees" first notes length 4, then 12, and returns the second. Each word picks
// one child, and the walk does not turn back to try another.
SynoTable::Match SynoTable::match(std::string_view text) const {
    Match longest;
    std::string_view rest = text;
    for (NodeIndex node = kRoot; nodes_[node].hasChildren;) {
        const std::string_view word = takeWord(rest);
        node = word.empty() ? kNoNode : findChild(node, word);
        if (node == kNoNode) break;
        if (nodes_[node].rule != kNone) longest = {&rules_[nodes_[node].rule], text.size() - rest.size()};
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

SynoTable::NodeIndex SynoTable::findChild(NodeIndex node, std::string_view word) const {
    const auto find = [&](std::string_view key) {
        return node == kRoot && !rootKeys_.mayHold(key) ? kNoNode : edges_.find(node, key);
    };
    NodeIndex child = find(word);
    if (child == kNoNode) {
        if (const std::string* pattern = findPattern(node, word)) {
            // The pattern, stars included, is itself the key of the edge that insertRule made.
            child = edges_.find(node, *pattern);
        } else if (word != "^" && word != "$" && !wordSets_.isOwnStem(language_, word)) {
            // Most words are their own stem, and a long one is not copied to learn that.
            const std::string stem = stemOf(word);
            if (!stem.empty()) child = find(stem);
        }
    }
    return child;
}

// The first fit wins: prefixes come before suffixes, and suffixes before infixes.
const std::string* SynoTable::findPattern(NodeIndex node, std::string_view word) const {
    if (nodes_[node].patterns == kNone) return nullptr;
    const Patterns& patterns = patterns_[nodes_[node].patterns];
    for (const std::string& pattern : patterns.prefix) {
        if (word.starts_with(std::string_view(pattern).substr(0, pattern.size() - 1))) return &pattern;
    }
    for (const std::string& pattern : patterns.suffix) {
        if (word.ends_with(std::string_view(pattern).substr(1))) return &pattern;
    }
    for (const std::string& pattern : patterns.infix) {
        if (contains(word, std::string_view(pattern).substr(1, pattern.size() - 2))) return &pattern;
    }
    return nullptr;
}

std::size_t SynoTable::Edges::hash(NodeIndex parent, std::string_view key) {
    // The parent's bits are spread, so that the children of neighbouring nodes fall apart.
    return std::hash<std::string_view>{}(key) ^ (std::size_t{parent} * 0x9E3779B97F4A7C15ULL);
}

// Returns the slot of the key, or the empty slot where it would go. The mask needs a table size
// that is a power of two, and the search for an absent key ends only because emplace keeps some
// slots empty.
std::size_t SynoTable::Edges::slotOf(NodeIndex parent, std::string_view key) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash(parent, key) & mask;
    for (; slots_[i].parent != kNoNode; i = (i + 1) & mask) {
        if (slots_[i].parent == parent && keyOf(slots_[i]) == key) break;
    }
    return i;
}

SynoTable::NodeIndex SynoTable::Edges::find(NodeIndex parent, std::string_view key) const {
    return slots_[slotOf(parent, key)].child;
}

SynoTable::NodeIndex SynoTable::Edges::emplace(NodeIndex parent, std::string_view key, NodeIndex next) {
    std::size_t i = slotOf(parent, key);
    // Known keys are answered before the limits are checked, so they cost no room.
    if (slots_[i].parent != kNoNode) return slots_[i].child;
    if (keys_.size() + key.size() > UINT32_MAX || next == kNoNode)
        throw std::length_error("rule table is full");
    // At most three quarters of the slots are used: of 16, the 13th key doubles the table. The
    // slot is then sought again, since the mask has changed.
    if ((used_ + 1) * 4 > slots_.size() * 3) {
        grow();
        i = slotOf(parent, key);
    }
    // The key's offset is the size of keys_ before the append below.
    slots_[i] = {parent, next, static_cast<std::uint32_t>(keys_.size()),
                 static_cast<std::uint32_t>(key.size())};
    keys_.append(key);
    ++used_;
    return next;
}

void SynoTable::Edges::grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.parent == kNoNode) continue;
        // The keys are distinct and stay in place, so each slot only needs an empty place under
        // the new mask.
        std::size_t i = hash(slot.parent, keyOf(slot)) & mask;
        while (slots_[i].parent != kNoNode) i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

// The views returned stay valid while the arena lives, because a full block is followed by a new
// one and never resized.
std::string_view SynoTable::TextArena::keep(std::string_view text) {
    if (text.empty()) return {};
    char* kept = nullptr;
    if (text.size() > kBlockSize) {
        // It takes a block of its own, and leaves the current one its room.
        kept = large_.emplace_back(std::make_unique_for_overwrite<char[]>(text.size())).get();
    } else {
        if (text.size() > kBlockSize - used_) {
            blocks_.push_back(std::make_unique_for_overwrite<char[]>(kBlockSize));
            used_ = 0;
        }
        kept = blocks_.back().get() + used_;
        used_ += text.size();
    }
    std::copy(text.begin(), text.end(), kept);
    return {kept, text.size()};
}

std::string SynoTable::stemOf(std::string_view word) const {
    std::string stem;
    wordSets_.stemWord(language_, word, stem);
    return stem;
}

unsigned SynoTable::wordCount(std::string_view text) const {
    // A temporary concept does the counting, so the result follows getNbWords and not the
    // splitting of takeWord.
    return VyrmConcept(dico_, 0, std::string(text), kUnknownTypeId).getNbWords();
}

}  // namespace OVEX
