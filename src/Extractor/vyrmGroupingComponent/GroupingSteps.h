#pragma once

#include <vector>

#include "common/StringContainers.h"

// The steps of a grouping run, in their order. Each changes the lead terms of the dictionary's concepts.

namespace OVEX {

class VyrmConcept;
class VyrmDico;

/// How many concepts the synonym rules rewrote to each text.
using TargetCounts = StringMap<int>;

/// Which of two concepts should lead the other.
VyrmConcept* electLeadTerm(const TargetCounts& targetCounts, VyrmConcept* a, VyrmConcept* b);

/// Gives each concept that the synonym rules rewrite the concept of its new text as lead term. Those that
/// had to be made for this are appended to `newLeads`.
void applySynonymRules(VyrmDico& dico, TargetCounts& targetCounts, std::vector<VyrmConcept*>& newLeads);

/// Joins "e-mail" and "email".
void groupHyphenVariants(VyrmDico& dico, const TargetCounts& targetCounts);

/// Joins the concepts that share a key. Reports the progress from 30 towards 90 per cent.
void groupTermWithKeys(VyrmDico& dico, const TargetCounts& targetCounts, bool fuzzy);

/// Lets an untyped word follow the person whose surname it is, when one such person stands out.
void groupOnPerson(VyrmDico& dico);

/// Shortens every chain of lead terms to one link; a concept without a lead term leads itself.
void processIndirectLeadTerms(VyrmDico& dico);

/// Attaches each concept to its lead term.
void attachFollowTerms(VyrmDico& dico);

/// Drops the groups whose lead term the excluded-term list matches.
void processDicoSup(VyrmDico& dico);

/// Drops the groups with fewer occurrences than `threshold`, unless their lead term is forced.
void dropSmallGroups(VyrmDico& dico, int threshold);

}  // namespace OVEX
