#pragma once

#include <string>
#include <vector>

#include "plexaml/PlexaML.h"

namespace OVEX::qscore {

/// Walks the top-level categories of a model's taxonomy, and writes their rules as readable text
/// such as (bank&(loan|credit)&<Money>). What the model lacks is written as nothing.
class PlexamlRules {
public:
    /// `model` must outlive this object.
    explicit PlexamlRules(PlexaML& model) : model_(model) {}
    PlexamlRules(const PlexamlRules&) = delete;
    PlexamlRules& operator=(const PlexamlRules&) = delete;
    virtual ~PlexamlRules() = default;

    /// Calls buildRules() for each top-level category.
    void load();

    const std::vector<std::string>& ruleTexts() const { return ruleTexts_; }

protected:
    /// What stands between the operands. NOT and TL have no such text.
    static std::string getOperatorText(BoolOp op);

    virtual void buildRules(const Category_& category);

    PlexaML& model_;

private:
    void addCategoryRules(const lexGroup_& group);
    std::string ruleToText(const DescriptorContainer_& rule, int depth) const;
    std::string descriptorToText(const Descriptor_& descriptor) const;
    std::string termForm(int id) const;

    std::vector<std::string> ruleTexts_;
};

}  // namespace OVEX::qscore
