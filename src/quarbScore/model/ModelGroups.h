// Where a text model keeps what the scorer reads.
#pragma once

#include <functional>

#include "plexaml/PlexaML.h"

namespace OVEX::qscore {

/// The name under which the scorer's exceptions report.
inline constexpr const char* kScoreManagerSource = "src/cpp/quarbScore/src/ScoreManager";

/// The engine message "Invalid PlexaML".
inline constexpr int kInvalidModelCode = 1180;

/// The groups of the text model that `accept` takes, in order; none without a text model.
SharedList<lexGroup_> groupsOf(const PlexaML& model, const std::function<bool(const lexGroup_&)>& accept);

SharedList<lexGroup_> leadTermGroups(const PlexaML& model);
SharedList<lexGroup_> taxonomyGroups(const PlexaML& model);

/// Null when the model has no such concept.
boost::shared_ptr<Concept_> findConcept(PlexaML& model, int id);

/// Categories and rules are walked recursively. This throws CException for a `depth` that only a
/// model built in memory can reach: the XML reader refuses it earlier.
void checkNesting(int depth);

}  // namespace OVEX::qscore
