// Concepts that share a key of the same kind form a group. Threads compute the keys and find the groups;
// the lead terms are then elected on one thread, in key order, so that the result does not depend on timing.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include <omp.h>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/ThreadScratch.h"
#include "Extractor/vyrmExtractComponent/store/concepts/ConceptKeys.h"
#include "Extractor/vyrmGroupingComponent/GroupingSteps.h"
#include "Extractor/vyrmGroupingComponent/ParallelFor.h"
#include "common/messages/Reporting.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

constexpr int kFirstPercent = 30;
constexpr int kPercentRange = 60;

/// The kinds of keys, in the order of their elections; a later one overrides an earlier one.
constexpr std::size_t kKeyKinds = GroupingKeySink::kKinds;

/// The keys of a run of concepts. Short ones lie end to end in one text: a string for each would take
/// several times the memory. A long key is taken over whole rather than copied, and a key that its
/// concept has already, as its glued keys mostly have, is kept once.
class KeyBlock final : public GroupingKeySink {
public:
    /// Takes a long key out of `key`, or lets its room go: the thread keeps no copy of a long word.
    void take(Kind kind, std::string& key, bool sameAsWhole) override {
        const std::size_t first = spans_.size() - spans_.size() % kKeyKinds;
        if (sameAsWhole) {
            spans_.push_back(spans_[first + kind - 1]);
        } else {
            add(key, first);
        }
    }

    std::string_view get(std::size_t term, std::size_t kind) const {
        return view(spans_[term * kKeyKinds + kind]);
    }

private:
    /// Longer keys have a string of their own.
    static constexpr std::size_t kLongKey = 4096;
    static constexpr std::uint32_t kInLong = std::uint32_t{1} << 31;

    /// The key's bytes: in text_ from `start`, or, with kInLong in `length`, long_[start].
    struct Span {
        std::uint32_t start;
        std::uint32_t length;
    };

    std::string_view view(Span span) const {
        if (span.length & kInLong) return long_[span.start];
        return std::string_view(text_).substr(span.start, span.length);
    }

    /// `first` is the place of the concept's first key.
    void add(std::string& key, std::size_t first) {
        for (std::size_t earlier = first; earlier < spans_.size(); ++earlier) {
            if (view(spans_[earlier]) == key) {
                spans_.push_back(spans_[earlier]);
                releaseIfLong(key);
                return;
            }
        }
        if (key.size() > kLongKey) {
            if (long_.size() >= kInLong) throw std::length_error("too many long keys");
            spans_.push_back({static_cast<std::uint32_t>(long_.size()), kInLong});
            long_.push_back(std::move(key));
            key = std::string();
            return;
        }
        if (text_.size() + key.size() >= kInLong) throw std::length_error("keys too long");
        spans_.push_back({static_cast<std::uint32_t>(text_.size()), static_cast<std::uint32_t>(key.size())});
        text_ += key;
    }

    std::string text_;
    std::vector<std::string> long_;
    std::vector<Span> spans_;
};

/// A block for every kTermsPerChunk concepts.
using KeyTable = std::vector<KeyBlock>;

KeyTable computeKeyTable(IProjectServices& project, const Terms& terms, bool fuzzy) {
    int lastPercent = kFirstPercent;
    const auto report = [&](std::size_t term) {
        const auto percent = static_cast<int>(kFirstPercent + term * kPercentRange / terms.size());
        if (omp_get_thread_num() != 0 || percent <= lastPercent) return;
        lastPercent = percent;
        reportProgress(project.getCallback(), kPhaseGrouping, percent);
    };

    KeyTable table((terms.size() + kTermsPerChunk - 1) / kTermsPerChunk);
    parallelFor(*project.getResource(), table.size(), 1, [&](std::size_t number) {
        KeyBlock block;  // Not filled in place, where it shares cache lines with other threads' blocks.
        const std::size_t first = number * kTermsPerChunk;
        for (std::size_t i = first; i < std::min(first + kTermsPerChunk, terms.size()); ++i) {
            computeGroupingKeys(project, *terms[i], fuzzy, block);
            report(i);
        }
        table[number] = std::move(block);
    });
    return table;
}

/// The groups of more than one concept of one kind of key, end to end, in the order of their keys.
class GroupList {
public:
    std::size_t size() const { return starts_.size(); }
    std::span<const std::uint32_t> operator[](std::size_t group) const {
        const std::size_t end = group + 1 < starts_.size() ? starts_[group + 1] : members_.size();
        return std::span(members_).subspan(starts_[group], end - starts_[group]);
    }

    void startGroup() { starts_.push_back(static_cast<std::uint32_t>(members_.size())); }
    void add(std::uint32_t term) { members_.push_back(term); }

private:
    std::vector<std::uint32_t> members_;
    std::vector<std::uint32_t> starts_;
};

GroupList findGroups(const KeyTable& table, std::size_t termCount, std::size_t kind) {
    const auto keyOf = [&](std::size_t term) {
        return table[term / kTermsPerChunk].get(term % kTermsPerChunk, kind);
    };

    // Most keys are unique, so a slot holds only the first concept of its key. At most half are in use.
    // The others of a key are chained to the first, in ascending order.
    constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> slots(std::bit_ceil(2 * termCount), kNone);
    std::vector<std::uint32_t> next(termCount, kNone);
    std::vector<std::uint32_t> last(termCount, kNone);
    std::vector<std::uint32_t> firsts;
    for (std::uint32_t term = 0; term < termCount; ++term) {
        const std::string_view key = keyOf(term);
        std::size_t slot = std::hash<std::string_view>{}(key) & (slots.size() - 1);
        while (slots[slot] != kNone && keyOf(slots[slot]) != key) slot = (slot + 1) & (slots.size() - 1);
        const std::uint32_t first = slots[slot];
        if (first == kNone) {
            slots[slot] = term;
        } else {
            if (last[first] == kNone) firsts.push_back(first);
            next[last[first] == kNone ? first : last[first]] = term;
            last[first] = term;
        }
    }

    std::sort(firsts.begin(), firsts.end(),
              [&](std::uint32_t a, std::uint32_t b) { return keyOf(a) < keyOf(b); });
    GroupList groups;
    for (const std::uint32_t first : firsts) {
        groups.startGroup();
        for (std::uint32_t term = first; term != kNone; term = next[term]) groups.add(term);
    }
    return groups;
}

int targetCountOf(const TargetCounts& targetCounts, const VyrmConcept& term) {
    if (targetCounts.empty()) return 0;  // no synonym rule applied: the common case, asked in every election
    const char* lead = term.getLeadTerm();
    const auto found = lead ? targetCounts.find(std::string_view(lead)) : targetCounts.end();
    return found == targetCounts.end() ? 0 : found->second;
}

VyrmConcept* compareLeadCandidates(const TargetCounts& targetCounts, VyrmConcept* a, VyrmConcept* b) {
    const auto rank = [&targetCounts](const VyrmConcept& term) {
        return std::tuple(-targetCountOf(targetCounts, term), -term.getXtrCounter(), term.isInflectedTerm(),
                          term.getLength(), std::string_view(term.getSurface()));
    };
    return rank(*b) < rank(*a) ? b : a;
}

}  // namespace

VyrmConcept* electLeadTerm(const TargetCounts& targetCounts, VyrmConcept* a, VyrmConcept* b) {
    if (b->getMatchType() == kMatchPseudoTerm) return a;
    if (a->getMatchType() == kMatchPseudoTerm) return b;
    if (a->isFullySubstitued() != b->isFullySubstitued()) return a->isFullySubstitued() ? a : b;
    if (a->isFullySubstitued() && a->isSingle() != b->isSingle()) return a->isSingle() ? a : b;
    return compareLeadCandidates(targetCounts, a, b);
}

void groupTermWithKeys(IProjectServices& project, const Terms& terms, const TargetCounts& targetCounts,
                       bool fuzzy) {
    const KeyTable keys = computeKeyTable(project, terms, fuzzy);
    std::array<GroupList, kKeyKinds> groupsByKind;
    const std::size_t kindsPerChunk = keys.size() > 1 ? 1 : std::size_t{kKeyKinds};
    parallelFor(*project.getResource(), kKeyKinds, kindsPerChunk, [&](std::size_t kind) {
        if (kind != GroupingKeySink::kFuzzy || fuzzy)
            groupsByKind[kind] = findGroups(keys, terms.size(), kind);
    });

    for (const GroupList& groups : groupsByKind) {
        for (std::size_t number = 0; number < groups.size(); ++number) {
            const std::span<const std::uint32_t> group = groups[number];
            VyrmConcept* lead = terms[group.front()];
            for (std::size_t i = 1; i < group.size(); ++i)
                lead = electLeadTerm(targetCounts, lead, terms[group[i]]);
            for (const std::uint32_t member : group) terms[member]->setLeadTerm(lead, false, false);
        }
    }
}

}  // namespace OVEX
