// The loaders turn a text model into the records of ScoreTables. They run once, in the order in
// which they stand here. An id that the model does not define gets a placeholder record.
#pragma once

#include "quarbScore/rules/ScoreTables.h"

namespace OVEX {
class Category_;
class DescriptorContainer_;
class PlexaML;
}  // namespace OVEX

namespace OVEX::qscore {

/// The id that stands in a rule for a term or type that the model lacks.
inline constexpr int kMissingId = 0;

struct TermLoader {
    void load() const;

    const PlexaML& model;
    ScoreTables& tables;
};

struct TypeLoader {
    void load() const;

    const PlexaML& model;
    ScoreTables& tables;
};

struct ConceptLoader {
    void load() const;

    const PlexaML& model;
    ScoreTables& tables;
};

/// Builds the category tree, and links each category with the terms and types that its rules name.
class CategoryLoader {
public:
    CategoryLoader(PlexaML& model, ScoreTables& tables) : model_(model), tables_(tables) {}

    /// Throws CException when a category shares its id with an ancestor.
    void load();

private:
    void addTree(const Category_& source, Category* parent, int depth);
    void addDescriptors(const DescriptorContainer_& rule, Category& category, int depth);
    void addConcept(int id, Category& category);

    PlexaML& model_;
    ScoreTables& tables_;
};

}  // namespace OVEX::qscore
