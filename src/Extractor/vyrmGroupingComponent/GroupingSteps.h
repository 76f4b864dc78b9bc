#pragma once

#include <vector>

#include "common/strings/StringContainers.h"

// The steps of a grouping run, in their order. Each changes the lead terms of the dictionary's concepts.

namespace OVEX {

class IProjectServices;
class VyrmConcept;
class VyrmDico;

/// Concepts in form order: a dictionary's `terms`, or its `termsAndPseudo` with the pseudo terms among them.
using Terms = std::vector<VyrmConcept*>;

/// How many concepts the synonym rules rewrote to each text.
using TargetCounts = StringMap<int>;

/// Which of two concepts should lead the other.
VyrmConcept* electLeadTerm(const TargetCounts& targetCounts, VyrmConcept* a, VyrmConcept* b);

/// Gives each concept that the synonym rules rewrite the concept of its new text as lead term. Those that
/// had to be made for this are appended to `newLeads`.
void applySynonymRules(VyrmDico& dico, const Terms& termsAndPseudo, TargetCounts& targetCounts,
                       Terms& newLeads);

/// Joins "e-mail" and "email".
void groupHyphenVariants(VyrmDico& dico, const Terms& terms, const TargetCounts& targetCounts);

/// Joins the concepts that share a key. Reports the progress from 30 towards 90 per cent.
void groupTermWithKeys(IProjectServices& project, const Terms& terms, const TargetCounts& targetCounts,
                       bool fuzzy);

/// Lets an untyped word follow the person whose surname it is, when one such person stands out.
void groupOnPerson(const Terms& termsAndPseudo, int language);

/// Shortens every chain of lead terms to one link; a concept without a lead term leads itself.
void processIndirectLeadTerms(VyrmDico& dico, const Terms& termsAndPseudo);

/// Attaches each concept to its lead term.
void attachFollowTerms(const Terms& termsAndPseudo);

/// Drops the groups whose lead term the excluded-term list matches.
void processDicoSup(VyrmDico& dico, const Terms& terms);

/// Drops the groups with fewer occurrences than `threshold`, unless their lead term is forced.
void dropSmallGroups(VyrmDico& dico, int threshold);

}  // namespace OVEX
