// Concepts that share a key of the same kind form a group. Threads compute the keys and find the groups;
// the lead terms are then elected on one thread, in key order, so that the result does not depend on timing.

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include <omp.h>

#include "Extractor/vyrmGroupingComponent/GroupingSteps.h"
#include "Extractor/vyrmGroupingComponent/ParallelFor.h"
#include "Extractor/vyrmProjectComponent/IVyrmProject.h"
#include "common/Reporting.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX {
namespace {

constexpr int kFirstPercent = 30;
constexpr int kPercentRange = 60;

/// In the order of their elections; a later one overrides an earlier one.
enum KeyKind { kPlain, kFuzzy, kGluedTyped, kGluedTypedShort, kGlued, kGluedShort, kKeyKinds };

/// For each kind, the key of each concept.
using KeyTable = std::array<std::vector<std::string>, kKeyKinds>;
/// Indexes of concepts, ascending.
using Group = std::vector<std::size_t>;

void computeGluedKeys(VyrmConcept& term, bool fuzzy, bool typed, std::string& whole, std::string& shortened) {
    if (term.computeStickedKey(whole, fuzzy, false, typed)) {
        term.computeStickedKey(shortened, fuzzy, true, typed);
    } else {
        shortened = whole;
    }
}

void computeKeys(VyrmConcept& term, bool fuzzy, KeyTable& keys, std::size_t index) {
    if (fuzzy) keys[kFuzzy][index] = term.getKey(true);
    keys[kPlain][index] = term.getKey(false);
    computeGluedKeys(term, fuzzy, true, keys[kGluedTyped][index], keys[kGluedTypedShort][index]);
    computeGluedKeys(term, fuzzy, false, keys[kGlued][index], keys[kGluedShort][index]);
}

/// The groups of more than one concept, in the order of their keys.
std::vector<Group> findGroups(const std::vector<std::string>& keys) {
    // Most keys are unique. Sorting by hash brings equal ones together and hardly ever reads a key.
    std::vector<std::pair<std::size_t, std::size_t>> order(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) order[i] = {std::hash<std::string>{}(keys[i]), i};
    std::ranges::sort(order, [&keys](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return std::tie(keys[a.second], a.second) < std::tie(keys[b.second], b.second);
    });

    std::vector<Group> groups;
    for (auto first = order.begin(); first != order.end();) {
        const auto last = std::find_if(first + 1, order.end(), [&](const auto& other) {
            return other.first != first->first || keys[other.second] != keys[first->second];
        });
        if (last - first > 1) {
            Group& group = groups.emplace_back();
            for (auto member = first; member != last; ++member) group.push_back(member->second);
        }
        first = last;
    }
    std::ranges::sort(groups, [&keys](const Group& a, const Group& b) { return keys[a[0]] < keys[b[0]]; });
    return groups;
}

std::size_t kindsPerChunk(const Terms& terms) {
    return terms.size() > kTermsPerChunk ? 1 : std::size_t{kKeyKinds};
}

KeyTable computeKeyTable(IVyrmProject& project, const Terms& terms, bool fuzzy) {
    const IVyrmResource& resource = *project.getResource();
    KeyTable keys;
    parallelFor(resource, kKeyKinds, kindsPerChunk(terms), [&](std::size_t kind) {
        if (kind != kFuzzy || fuzzy) keys[kind].resize(terms.size());
    });

    int lastPercent = kFirstPercent;
    parallelFor(resource, terms.size(), kTermsPerChunk, [&](std::size_t i) {
        computeKeys(*terms[i], fuzzy, keys, i);
        const auto percent = static_cast<int>(kFirstPercent + i * kPercentRange / terms.size());
        if (omp_get_thread_num() != 0 || percent <= lastPercent) return;
        lastPercent = percent;
        reportProgress(project.getCallback(), kPhaseGrouping, percent);
    });
    return keys;
}

int targetCountOf(const TargetCounts& targetCounts, const VyrmConcept& term) {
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

void groupTermWithKeys(IVyrmProject& project, const Terms& terms, const TargetCounts& targetCounts,
                       bool fuzzy) {
    KeyTable keys = computeKeyTable(project, terms, fuzzy);
    std::array<std::vector<Group>, kKeyKinds> groupsByKind;
    parallelFor(*project.getResource(), kKeyKinds, kindsPerChunk(terms),
                [&](std::size_t kind) { groupsByKind[kind] = findGroups(std::exchange(keys[kind], {})); });

    for (const std::vector<Group>& groups : groupsByKind) {
        for (const Group& group : groups) {
            VyrmConcept* lead = terms[group.front()];
            for (std::size_t i = 1; i < group.size(); ++i)
                lead = electLeadTerm(targetCounts, lead, terms[group[i]]);
            for (const std::size_t member : group) terms[member]->setLeadTerm(lead, false, false);
        }
    }
}

}  // namespace OVEX
