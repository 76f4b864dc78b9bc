// The scorer's own records of a model. ScoreTables owns them all, at addresses that never change,
// so they refer to each other by plain pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "quarbScore/rules/BooleanExpression.h"
#include "rulegrader/IContributor.h"

namespace OVEX::qscore {

struct Category;
struct DescriptorContainer;
struct Rule;
class Sequence;

/// What a leaf of a rule stands for: a term, a type or a text-link group.
struct Operand {
    // The marks of the current document.
    bool matched = false;
    int hits = 0;

    /// How many terms can mark it: a guess at how often documents do.
    std::size_t breadth = 1;
    /// What is worth trying once it has occurred.
    std::vector<Rule*> triggeredRules;
    std::vector<Sequence*> triggeredSequences;
};

/// What terms and types have in common.
struct Lexical : Operand {
    int id = 0;
    std::string name;
    /// The number of times that a document marked it. Never reset.
    std::uint32_t seenCount = 0;
    /// Each category whose rules name it, followed by that category's ancestors. Repeats are kept.
    std::vector<Category*> categories;
    /// The containers of those categories, without the ancestors'.
    std::vector<DescriptorContainer*> containers;
};

/// Answers as a contributor that has only a kind and an id.
class PlainContributor : public IContributor {
public:
    const std::string& getName() const override;
    float getWeight() const override { return 0; }
    int getTypeId() const override { return 0; }
    int getCount() const override { return 0; }
};

struct Term final : PlainContributor, Lexical {
    int typeId = 0;

    int getKind() const override { return kTerm; }
    int getId() const override { return id; }
    const std::string& getName() const override { return name; }
    int getTypeId() const override { return typeId; }
    int getCount() const override { return hits; }
};

struct Type : Lexical {
    /// Its lead terms.
    std::vector<Term*> terms;
};

/// Puts terms in id order and drops repeats.
void makeTermSet(std::vector<Term*>& terms);

struct Concept final : PlainContributor {
    int id = 0;
    /// In id order, each once.
    std::vector<Term*> terms;

    int getKind() const override { return kConcept; }
    int getId() const override { return id; }
};

struct Rule final : PlainContributor {
    /// The id of the model's container.
    int id = 0;
    /// Its place in the rule list.
    std::size_t position = 0;
    /// When RuleMatcher last evaluated it, so that a document with several of its triggers does so once.
    std::uint64_t lastRound = 0;
    ExpressionPtr expression;
    /// The terms that it names outside text-link groups, in id order, each once.
    std::vector<Term*> terms;
    /// Its category and that category's ancestors. Empty for a nested rule.
    std::vector<Category*> categories;
    /// The container of its category. Null for a nested rule.
    DescriptorContainer* container = nullptr;
    /// The rules of the containers nested in it.
    std::vector<Rule*> subRules;

    int getKind() const override { return kRule; }
    int getId() const override { return id; }
};

/// The terms, types and rules that some rules name. Repeats are kept.
struct Descriptors {
    std::vector<Term*> terms;
    std::vector<Type*> types;
    std::vector<Rule*> rules;
};

/// The descriptors of one category's own rules.
struct DescriptorContainer : Descriptors {
    int id = 0;
    Category* category = nullptr;
    /// Whether one of its rules holds for the current document.
    bool matched = false;
};

/// A category, with the descriptors of its own rules and of all its sub-categories.
struct Category : Descriptors {
    int id = 0;
    std::string name;
    std::string path;
    std::string code;
    Category* parent = nullptr;
    DescriptorContainer* container = nullptr;

    // The result for the current document.
    std::vector<Rule*> matchedRules;
    int hits = 0;
    std::uint32_t score = 0;

    /// This category and its ancestors, up to the root.
    std::vector<Category*> lineage();

    /// Appends `record` to one of the lists of the category's container, the category and its ancestors.
    template <typename Record>
    void enter(Record& record, std::vector<Record*> Descriptors::*list) {
        (container->*list).push_back(&record);
        for (Category* category = this; category; category = category->parent)
            (category->*list).push_back(&record);
    }
};

}  // namespace OVEX::qscore
