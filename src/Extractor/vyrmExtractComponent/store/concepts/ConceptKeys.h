#pragma once

#include <string>

namespace OVEX {

class IProjectServices;
class VyrmConcept;

/// What grouping keeps of a concept's keys. It is handed each key as soon as it is made, so that a key that
/// is the same as an earlier one, as a long word's mostly are, is let go before the next one is made.
class GroupingKeySink {
public:
    /// The order of the keys that a sink is handed.
    enum Kind { kPlain, kFuzzy, kGluedTyped, kGluedTypedShort, kGlued, kGluedShort, kKinds };

    virtual ~GroupingKeySink() = default;
    /// `key` may be taken over. A short glued key that is the glued key before it comes as `sameAsWhole`
    /// and empty.
    virtual void take(Kind kind, std::string& key, bool sameAsWhole) = 0;
};

/// Grouping calls this, but it lives with the concept: VyrmConcept's own key operations share its word steps,
/// and the tests of the store reach them without grouping.
///
/// Hands `sink` the keys that VyrmConcept::getKey gives, the fuzzy one only when `fuzzy` (else an empty
/// one), and the keys of its words glued into one, as VyrmConcept::computeStickedKey gives them, for both
/// normalizations and with and without the words that have an empty key. The words are stemmed once
/// for all of them.
void computeGroupingKeys(IProjectServices& project, VyrmConcept& term, bool fuzzy, GroupingKeySink& sink);

}  // namespace OVEX
