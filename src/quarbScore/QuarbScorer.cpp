/*
 * Builds a ScoreManager for the first model it is given, and feeds it two iterators taken from
 * each document.
 */
#include "quarbScore/QuarbScorer.h"

#include "quarbScore/ScoreManager.h"
#include "vyrcore/IVyrmDocument.h"

namespace OVEX {

// Defined here because unique_ptr needs the complete ScoreManager, which the header only declares,
// to destroy it.
QuarbScorer::QuarbScorer() = default;
QuarbScorer::~QuarbScorer() = default;

void QuarbScorer::setModel(PlexaML& model) {
    if (!manager_) manager_ = std::make_unique<ScoreManager>(model);
}

IMatchedCategoriesIterator* QuarbScorer::scoreDocument(const IVyrmDocument& document) {
    if (!manager_) return nullptr;
    const std::unique_ptr<IVyrmDocumentTermIterator> leadTerms{document.createTermIterator(true)};
    const std::unique_ptr<IVyrmDocumentRelationsIterator> relations{document.createRelationsIterator()};
    return leadTerms && relations ? manager_->scoreDocument(*leadTerms, *relations) : nullptr;
}

}  // namespace OVEX
