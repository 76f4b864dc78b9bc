#pragma once

#include <cstdint>
#include <string>

#include "common/Export.h"
#include "rulegrader/IContributor.h"

namespace OVEX {

/// A category that a document matches, by one of its own rules or one of a sub-category's.
/// A view, valid until its iterator advances. Texts are in the model's encoding.
class OVEX_API IMatchedCategory {
public:
    virtual int getId() const = 0;
    virtual const std::string& getName() const = 0;
    /// The names from the root of the tree down to this category, joined with "/".
    virtual const std::string& getPath() const = 0;
    /// (1000 / n + 1000) for each hit, where the document has n occurrences of terms and text links.
    virtual std::uint32_t getScore() const = 0;
    virtual const std::string& getCode() const = 0;
    /// The caller deletes the iterator.
    virtual IContributorsIterator* createContributorsIterator() const = 0;
    /// Null: contributors are not told apart by kind.
    virtual IContributorsIterator* createTermContributorsIterator() const { return nullptr; }
    /// Null, like createTermContributorsIterator().
    virtual IContributorsIterator* createTypeContributorsIterator() const { return nullptr; }
    /// False for a category that matches only through its sub-categories.
    virtual bool isMatchedByOwnDescriptors() const { return false; }

protected:
    ~IMatchedCategory() = default;
};

/// Walks the categories of one document in id order. It belongs to the scorer, and is valid until
/// the next document is scored.
class OVEX_API IMatchedCategoriesIterator {
public:
    virtual ~IMatchedCategoriesIterator() = default;

    virtual bool hasMore() = 0;
    virtual IMatchedCategory* next() = 0;
};

}  // namespace OVEX
