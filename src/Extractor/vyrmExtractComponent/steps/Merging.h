#pragma once

#include <string>
#include <vector>

namespace OVEX {

class VyrmDico;

/// Makes terms of the field values of structured text that occur often enough.
void addStructuredValues(VyrmDico& dico);

/// Moves the concepts that the pass has met into the dictionary's trie. Those without a real type
/// must look like terms, and not be made of `substitutionKeywords` alone.
void mergeCandidates(VyrmDico& dico, const std::vector<std::string>& substitutionKeywords);

}  // namespace OVEX
