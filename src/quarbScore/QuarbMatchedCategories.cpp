/*
 * Lists what a matched category owes its match to, terms before rules, and hands out the
 * categories themselves one at a time through a single view that each call to next() repoints.
 */
#include "quarbScore/QuarbMatchedCategories.h"

namespace OVEX {
namespace {

class QuarbContributorsIterator final : public IContributorsIterator {
public:
    explicit QuarbContributorsIterator(const qscore::Category& category) {
        for (const qscore::Rule* rule : category.matchedRules) {
            // Nothing is merged across rules, so a term that two matched rules share is listed
            // twice.
            contributors_.insert(contributors_.end(), rule->terms.begin(), rule->terms.end());
        }
        for (qscore::Rule* rule : category.matchedRules) addRule(*rule);
    }

    bool hasMore() override { return position_ < contributors_.size(); }
    IContributor* next() override { return hasMore() ? contributors_[position_++] : nullptr; }

private:
    // Nested rules credit no category, so they are evaluated only here, when somebody asks.
    void addRule(qscore::Rule& rule) {
        contributors_.push_back(&rule);
        for (qscore::Rule* subRule : rule.subRules) {
            // A subrule that does not hold is left out together with the subrules below it.
            if (int hits = 0; subRule->expression->evaluate(hits)) addRule(*subRule);
        }
    }

    std::vector<IContributor*> contributors_;
    std::size_t position_ = 0;
};

}  // namespace

IContributorsIterator* QuarbMatchedCategory::createContributorsIterator() const {
    return new QuarbContributorsIterator(*category_);
}

IMatchedCategory* QuarbMatchedCategoriesIterator::next() {
    if (!hasMore()) return nullptr;
    view_.show(*matched_[position_++]);
    return &view_;
}

}  // namespace OVEX
