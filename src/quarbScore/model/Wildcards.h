// A substring operand names terms by a piece of their form. Its attached star lets the word that
// holds the piece go on, and its word star lets further words stand beside it.
#pragma once

#include <string>
#include <vector>

#include "plexaml/PlexaML.h"

namespace OVEX::qscore {

/// Puts a backslash before every character that has a meaning in a regular expression.
void escapeRegexChars(std::string& text);

std::string substringToRegex(const Descriptor_& descriptor);

/// The lead and pseudo terms of the model, in order: those that a wildcard can stand for.
SharedList<Term_> wildcardCandidates(const PlexaML& model);

/// The ids of the candidates whose whole form the descriptor matches. Case matters.
std::vector<int> matchWildcard(const Descriptor_& descriptor, const SharedList<Term_>& candidates);

}  // namespace OVEX::qscore
