#pragma once

#include <string>
#include <string_view>

#include "quarbScore/model/PlexamlRules.h"
#include "quarbScore/rules/RuleParser.h"
#include "quarbScore/rules/ScoreTables.h"

namespace OVEX::qscore {

/// Compiles the rules of every category: writes each as coded rule text, parses that, and enters
/// the Rule in the tables, which the loaders must have filled. A rule without operands is dropped.
class CodedRules final : public PlexamlRules {
public:
    CodedRules(PlexaML& model, ScoreTables& tables);

    /// The coded text of a rule; empty when it has no operand.
    std::string ruleToCodedText(const DescriptorContainer_& rule) const;

private:
    /// Where in a rule an element stands.
    struct Place {
        int depth = 1;
        bool inGroup = false;
    };

    void buildRules(const Category_& category) override;
    Rule* makeRule(const DescriptorContainer_& source);

    std::string writeContainer(const DescriptorContainer_& container, Place place) const;
    std::string writeDescriptor(const Descriptor_& descriptor, std::string_view brackets) const;
    std::string writeId(char letter, const Descriptor_& descriptor) const;
    std::string expandSubstring(const Descriptor_& descriptor) const;

    ScoreTables& tables_;
    RuleParser parser_;
    SharedList<Term_> wildcardCandidates_;
};

}  // namespace OVEX::qscore
