/*
 * Orders term lists and walks from a category to its root.
 */
#include "quarbScore/rules/Records.h"

#include <algorithm>

namespace OVEX::qscore {

const std::string& PlainContributor::getName() const {
    static const std::string none;
    return none;
}

void makeTermSet(std::vector<Term*>& terms) {
    std::sort(terms.begin(), terms.end(), [](const Term* a, const Term* b) { return a->id < b->id; });
    // Repeats are found by address among neighbours, which relies on there being one record for
    // each id.
    terms.erase(std::unique(terms.begin(), terms.end()), terms.end());
}

std::vector<Category*> Category::lineage() {
    std::vector<Category*> chain;
    // The walk ends at a null parent, so the parent links must not form a circle.
    for (Category* category = this; category; category = category->parent) chain.push_back(category);
    return chain;
}

}  // namespace OVEX::qscore
