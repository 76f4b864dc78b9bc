#pragma once

#include <string>

namespace OVEX {

class IProjectServices;
class VyrmConcept;

/// The keys of a concept's words glued into one, as VyrmConcept::computeStickedKey gives them, for both
/// normalizations and with and without the words that have an empty key.
struct GluedKeys {
    std::string typed;
    std::string typedShort;
    std::string plain;
    std::string plainShort;
    /// No word has an empty key: the short keys are the whole ones, and are left as they were.
    bool shortAreWhole = false;
};

/// Grouping calls this, but it lives with the concept: VyrmConcept's own key operations share its word steps,
/// and the tests of the store reach them without grouping.
///
/// The keys that VyrmConcept::getKey gives, the fuzzy one only when `fuzzy`, and the glued keys, with the
/// words stemmed once for all of them.
void computeGroupingKeys(IProjectServices& project, VyrmConcept& term, bool fuzzy, std::string& plain,
                         std::string& fuzzyKey, GluedKeys& glued);

}  // namespace OVEX
