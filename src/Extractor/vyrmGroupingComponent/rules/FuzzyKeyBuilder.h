#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace OVEX {

/// How an exclusion names a term.
struct ExclusionForms {
    /// The term's sorted fuzzy key.
    std::string key;
    /// The term's words that have a stem, in the order of their stems, with their spelling folded.
    std::string orderedWordsText;
};

/// What the exclusions ask of the concept store, which implements it.
class IFuzzyExclusionTerms {
public:
    /// Nothing when `text` is no known word of the language whose exclusions are loaded.
    virtual std::optional<ExclusionForms> getExclusionForms(std::string_view text) = 0;

protected:
    ~IFuzzyExclusionTerms() = default;
};

/// Makes keys under which misspellings meet: doubled consonants and inner vowels do not count. The
/// exclusion list names words that share such a key and must stay apart; their key is split into groups.
/// Any number of threads may call the const operations.
class FuzzyKeyBuilder {
public:
    void setMinLength(int minLength) { minLength_ = minLength; }
    /// Each line holds two terms, separated by a tab. Terms that no concept uses are ignored.
    void loadExclusions(IFuzzyExclusionTerms& terms, const std::vector<std::string>& lines);
    void clearExclusions();

    /// The key of one word of a term that is `length` long. With `applyMinimum` a term below the minimum
    /// length keeps its spelling, followed by "_0" with `appendShortMark`. `out` must not hold `word`.
    void computeKey(std::string_view word, std::string& out, bool appendShortMark, int length,
                    bool applyMinimum) const;
    /// The same, made of the word in its own place: a long word is not copied.
    void turnIntoKey(std::string& word, bool appendShortMark, int length, bool applyMinimum) const;

    /// Whether the exclusions split any key. While they do not, disambiguateKey() changes nothing.
    bool hasKeyGroups() const { return !keyGroups_.empty(); }
    /// Whether the exclusions split this key.
    bool hasKeyGroups(std::string_view key) const { return keyGroups_.contains(key); }
    /// Whether the exclusions split a key that begins with this text.
    bool hasKeyGroupsStartingWith(std::string_view start) const {
        const auto next = keyGroups_.lower_bound(start);
        return next != keyGroups_.end() && next->first.starts_with(start);
    }
    /// A key that is split gets "~#" and the number of the group most like `form`; any other is unchanged.
    std::string disambiguateKey(std::string_view key, std::string_view form) const;

    static int similarity(std::string_view a, std::string_view b);

private:
    using Group = std::set<std::string>;

    void registerKeyGroup(const ExclusionForms& term);
    bool isCompatible(const std::string& text, const Group& group) const;

    int minLength_ = 5;
    std::map<std::string, std::vector<Group>, std::less<>> keyGroups_;
    std::set<std::pair<std::string, std::string>> exclusions_;
};

}  // namespace OVEX
