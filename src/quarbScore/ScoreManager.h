#pragma once

#include <cstdint>
#include <vector>

#include "quarbScore/QuarbMatchedCategories.h"
#include "quarbScore/rules/RuleMatcher.h"
#include "quarbScore/rules/ScoreTables.h"

namespace OVEX {

class IVyrmDocumentRelationsIterator;
class IVyrmDocumentTermIterator;
class PlexaML;

/// The compiled categories of one model. It scores one document at a time, on one thread, at a cost
/// that depends on the document and the rules that it touches.
class ScoreManager {
public:
    /// Keeps nothing of `model`. Throws CException for a malformed category tree, and
    /// boost::bad_lexical_cast for a rule that names a negative id.
    explicit ScoreManager(PlexaML& model);

    /// The result is the manager's, and is valid until the next document is scored.
    IMatchedCategoriesIterator* scoreDocument(IVyrmDocumentTermIterator& leadTerms,
                                              IVyrmDocumentRelationsIterator& relations);

private:
    void reset();
    bool markTerms(IVyrmDocumentTermIterator& leadTerms);
    void markRelations(IVyrmDocumentRelationsIterator& relations);
    void creditCategories();
    void computeScores();

    qscore::ScoreTables tables_;
    qscore::RuleMatcher matcher_;

    // The current document.
    std::int64_t occurrences_ = 0;  ///< Of its terms and relations together.
    qscore::RelationElements elements_;
    std::vector<qscore::Category*> matched_;
    QuarbMatchedCategoriesIterator result_{matched_};
};

}  // namespace OVEX
