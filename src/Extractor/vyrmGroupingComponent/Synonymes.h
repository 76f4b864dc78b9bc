#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Extractor/vyrmGroupingComponent/SynoTable.h"
#include "Extractor/vyrmGroupingComponent/rules/SynonymesLoader.h"

namespace OVEX {

class VyrmConcept;

/// The rules, by their left sides, that have written a word position of one concept. A rule does not
/// apply again to what it wrote, which ends most cycles.
using RewriteMemo = std::set<std::pair<std::string_view, int>>;

/// Rewrites the texts of concepts by synonym rules.
class Synonymes : public SynonymesLoader {
public:
    explicit Synonymes(VyrmDico& dico) : table_(dico) {}

    int addRule(std::string_view line) override { return table_.addRule(line); }
    /// Adds a rule from each non-linguistic entity to its normal form.
    void addNonLingRules(const std::vector<VyrmConcept*>& terms);

    /// False when rewrite() would do nothing. Like it, this may be called on many threads at once.
    bool mayRewrite(std::string_view form) const;
    /// One pass over `form`, which `out` must not hold. Returns the number of rules applied.
    /// Sets `fullySubstituted` when a rule covered the whole form.
    int rewrite(std::string_view form, std::string& out, RewriteMemo& memo, bool& fullySubstituted) const;

private:
    SynoTable table_;
};

}  // namespace OVEX
