// The scorer's results for one document, as views over its Category records.
#pragma once

#include <cstddef>
#include <vector>

#include "quarbScore/rules/Records.h"
#include "rulegrader/IMatchedCategory.h"

namespace OVEX {

// Holds a pointer, not a copy, so each getter reads the record as it stands now. show() must come
// before the first getter.
class QuarbMatchedCategory final : public IMatchedCategory {
public:
    void show(const qscore::Category& category) { category_ = &category; }

    int getId() const override { return category_->id; }
    const std::string& getName() const override { return category_->name; }
    const std::string& getPath() const override { return category_->path; }
    std::uint32_t getScore() const override { return category_->score; }
    const std::string& getCode() const override { return category_->code; }
    IContributorsIterator* createContributorsIterator() const override;
    // True when a rule of the category itself matched. A category credited only by the rule of
    // another, as a parent is through a child's lineage, reports false.
    bool isMatchedByOwnDescriptors() const override { return category_->container->matched; }

private:
    const qscore::Category* category_ = nullptr;
};

class QuarbMatchedCategoriesIterator final : public IMatchedCategoriesIterator {
public:
    /// `matched` must outlive the iterator.
    explicit QuarbMatchedCategoriesIterator(const std::vector<qscore::Category*>& matched)
        : matched_(matched) {}

    void rewind() { position_ = 0; }
    bool hasMore() override { return position_ < matched_.size(); }
    IMatchedCategory* next() override;

private:
    // A reference, because the list is refilled in place for each document; after rewind() the
    // same iterator walks the new contents.
    const std::vector<qscore::Category*>& matched_;
    std::size_t position_ = 0;
    QuarbMatchedCategory view_;
};

}  // namespace OVEX
