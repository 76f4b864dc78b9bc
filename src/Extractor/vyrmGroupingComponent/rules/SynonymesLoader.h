#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace OVEX {

class IVyrmResource;

/// The code of the warnings about synonym rules.
inline constexpr int kSynonymRuleMessage = 1304;

/// What a rule writes for the two ends of a term.
inline constexpr std::string_view kStartAnchor = "^ ";
inline constexpr std::string_view kEndAnchor = " $";

/// The two sides of a line "left side, tab, target". They point into the line.
struct SynonymRuleText {
    std::string_view left;
    std::string_view target;
    /// The line had a "!" before the target, which no rule may then rewrite.
    bool protectedTarget = false;
};

/// Nothing when the line is not a rule.
std::optional<SynonymRuleText> parseSynonymRule(std::string_view line);

/// Reads the synonym rules of a resource.
class SynonymesLoader {
public:
    virtual ~SynonymesLoader() = default;
    /// Negative when the line is refused.
    virtual int addRule(std::string_view line) = 0;

    /// Adds every line. A refused one is skipped, and reported when the callback is verbose.
    void load(IVyrmResource& resource);
};

/// Keeps the terms of the whole-term rules ("^ term $"), which extraction must find as they stand.
class SynonymesForced : public SynonymesLoader {
public:
    int addRule(std::string_view line) override;

    /// Each rule's term, followed by its target.
    const std::vector<std::string>& getTerms() const { return terms_; }

private:
    std::vector<std::string> terms_;
};

}  // namespace OVEX
