/*
 * Compiles a model into tables once, then scores documents against them. For each document it
 * wipes what the previous one left, marks the terms and relations that occur, collects the rules
 * that match, credits their hits to categories and turns the hits into scores. The marks go to the
 * matcher and the totals to the category records, both of which outlive the document, so reset()
 * has to come first and the other steps have to keep their order.
 */
#include "quarbScore/ScoreManager.h"

#include <algorithm>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "common/messages/Messages.h"
#include "quarbScore/model/CodedRules.h"
#include "quarbScore/model/ModelGroups.h"
#include "quarbScore/model/ModelLoaders.h"
#include "vyrcore/IVyrmDocumentRelationsIterator.h"
#include "vyrcore/IVyrmDocumentTermIterator.h"

namespace OVEX {
namespace {

using namespace qscore;

constexpr std::int64_t kPointsPerHit = 1000;

ScoreTables& load(PlexaML& model, ScoreTables& tables) {
    model.setIdMapOutOfDate();  // The caller may have edited the model since its last lookup.
    // The order matters: CategoryLoader reads the type ids that TermLoader stores, and CodedRules
    // copies the lineage and container that CategoryLoader sets up.
    TermLoader{model, tables}.load();
    TypeLoader{model, tables}.load();
    ConceptLoader{model, tables}.load();
    CategoryLoader(model, tables).load();
    CodedRules(model, tables).load();
    return tables;
}

CException conversionError(const boost::bad_lexical_cast& error) {
    constexpr int kCode = 1;
    return makeError(kCode,
                     std::string("lexical_cast error converting \n") + "from [" + error.source_type().name() +
                         "]\nto   [" + error.target_type().name() +
                         "]\nlexical_cast message : " + error.what() + '\n',
                     kScoreManagerSource);
}

}  // namespace

// tables_ is declared before matcher_, so it already exists when load() fills it, and the matcher
// is built from complete tables.
ScoreManager::ScoreManager(PlexaML& model) : matcher_(load(model, tables_)) {}

IMatchedCategoriesIterator* ScoreManager::scoreDocument(IVyrmDocumentTermIterator& leadTerms,
                                                        IVyrmDocumentRelationsIterator& relations) try {
    reset();
    // Without a term nothing matches, not even a negation.
    if (markTerms(leadTerms)) {
        markRelations(relations);
        creditCategories();
        computeScores();
    }
    return &result_;
} catch (const boost::bad_lexical_cast& error) {
    throw conversionError(error);
}

void ScoreManager::reset() {
    // matched_ is the only record of which categories the last document touched, so they are
    // cleaned before the list is emptied.
    for (Category* category : matched_) {
        category->matchedRules.clear();
        category->hits = 0;
        category->container->matched = false;
    }
    matched_.clear();
    result_.rewind();
    matcher_.reset();
    occurrences_ = 0;
}

bool ScoreManager::markTerms(IVyrmDocumentTermIterator& leadTerms) {
    bool any = false;
    while (leadTerms.hasMore()) {
        IVyrmDocumentTerm& term = *leadTerms.next();
        matcher_.markTerm(term.getId(), term.getTypeId(), term.getCount());
        occurrences_ += term.getCount();
        term.clear();
        any = true;
    }
    return any;
}

void ScoreManager::markRelations(IVyrmDocumentRelationsIterator& relations) {
    while (relations.hasMore()) {
        const IVyrmDocumentRelation& relation = *relations.next();
        elements_.clear();
        relation.getElsPairs(elements_);
        matcher_.markRelation(elements_);
        occurrences_ += relation.getCount();
    }
}

void ScoreManager::creditCategories() {
    for (const auto& [rule, hits] : matcher_.findMatches()) {
        for (Category* category : rule->categories) {
            // A category has no matched rules until its first credit, so it enters matched_ once,
            // however many rules credit it.
            if (category->matchedRules.empty()) matched_.push_back(category);
            category->matchedRules.push_back(rule);
            addHits(category->hits, hits);
        }
        rule->container->matched = true;
    }
    // Puts the result in the order of category ids, whatever order the matcher reports its rules
    // in.
    std::sort(matched_.begin(), matched_.end(),
              [](const Category* a, const Category* b) { return a->id < b->id; });
}

// A hit is worth more in a short document. Stored scores rely on the division being a whole one.
void ScoreManager::computeScores() {
    // With 4 occurrences a hit is worth 1000 + 250 = 1250 points, with 3 it is worth 1333, and
    // beyond 1000 occurrences the bonus is 0.
    const std::int64_t points = kPointsPerHit + (occurrences_ == 0 ? 0 : kPointsPerHit / occurrences_);
    for (Category* category : matched_) {
        // A category whose rules matched with no hits still scores as if it had one.
        category->score = static_cast<std::uint32_t>(points * std::max(category->hits, 1));
    }
}

}  // namespace OVEX
