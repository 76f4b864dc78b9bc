#include <map>
#include <optional>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/matcher/StrictHyphensScope.h"
#include "Extractor/vyrmGroupingComponent/GroupingSteps.h"
#include "Extractor/vyrmGroupingComponent/ParallelFor.h"
#include "Extractor/vyrmGroupingComponent/Synonymes.h"
#include "common/encoding/CharClassTable.h"
#include "common/messages/Reporting.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr int kMaxQuietPasses = 10;

struct Rewriting {
    std::string text;
    bool fullySubstituted = false;
};

/// Nothing when no rule applies.
std::optional<Rewriting> rewriteTerm(const Synonymes& rules, const VyrmConcept& term, ICallback* callback) {
    Rewriting result;
    const bool isEntity = term.isNonLingEntity();
    if (isEntity && *term.getNonLingNormalizedForm(result.text)) {
        result.fullySubstituted = true;
        return result;
    }

    RewriteMemo memo;
    std::string text = term.getSurface();
    int passes = 0;
    while (rules.rewrite(text, result.text, memo, result.fullySubstituted) > 0) {
        ++passes;
        if (isEntity || result.text == text) break;
        if (passes > kMaxQuietPasses) {
            reportMessage(callback, kSynonymRuleMessage, StatusMessage::kWarning,
                          "warning: potential recursive rules detected '" + text + "'");
            break;
        }
        if (result.fullySubstituted) break;
        text = result.text;
    }
    if (passes == 0 || result.text.empty()) return std::nullopt;
    return result;
}

/// Finds or makes the concepts for rewritten texts.
class SynonymLeads {
public:
    explicit SynonymLeads(VyrmDico& dico) : dico_(dico) {}

    void assignLead(VyrmConcept& term, const Rewriting& rewriting) {
        VyrmConcept* lead = dico_.findTermOfTypes567(rewriting.text);
        if (lead) {
            lead->setSurface(rewriting.text);
            if (lead->getTypeId() == kUnknownTypeId && term.isNonLingEntity())
                lead->setTypeId(term.getTypeId());
        } else {
            // The dictionary ignores case, so it has room for only one spelling of a new text.
            std::string key = rewriting.text;
            CharClassTable::instance().toLowerString(key);
            VyrmConcept*& made = newLeads_[key];
            if (!made) made = makeLead(term, rewriting.text);
            lead = made;
            if (!lead) return;
        }
        // Marked only once it follows its lead: the mark keeps a concept that already has a lead where it
        // is, as a pseudo term that leads itself from the start.
        term.setLeadTerm(lead, false, true);
        if (rewriting.fullySubstituted) term.setIsFullySubstitued();
        lead->setLeadTerm(lead, false, true);
        if (rewriting.fullySubstituted) lead->setIsFullySubstitued();
    }

    void addToDictionary(std::vector<VyrmConcept*>& added) {
        for (const auto& entry : newLeads_) {
            VyrmConcept* lead = entry.second;
            if (!lead) continue;
            if (lead->getMatchType() == kMatchPseudoTerm) {
                dico_.registerPseudoTerm(lead);
            } else {
                dico_.addConcept(lead);
                added.push_back(lead);
            }
        }
    }

private:
    /// Null when the text is a separator, which cannot become a term.
    VyrmConcept* makeLead(const VyrmConcept& term, const std::string& text) {
        VyrmConcept* lead = dico_.findTermOfAnyType(text);
        if (!lead) {
            const bool pseudo = term.getMatchType() == kMatchPseudoTerm;
            return dico_.createConcept(pseudo ? kMatchPseudoTerm : kMatchLeadTerm, text, term.getTypeId());
        }
        if (isBreak(lead->getMatchType())) return nullptr;
        if (lead->getMatchType() == kMatchPseudoTerm) {
            lead->clear();
            lead->clearDocumentCounters();
        }
        lead->setTypeId(term.getTypeId());
        lead->setMatchType(kMatchLeadTerm);
        return lead;
    }

    VyrmDico& dico_;
    std::map<std::string, VyrmConcept*> newLeads_;
};

}  // namespace

void applySynonymRules(VyrmDico& dico, const Terms& termsAndPseudo, TargetCounts& targetCounts,
                       Terms& newLeads) {
    IVyrmResource& resource = *dico.getProject()->getResource();
    Synonymes rules(dico);
    rules.addNonLingRules(termsAndPseudo);
    rules.load(resource);

    // Rules touch few concepts. Threads find those; they are then rewritten in order.
    std::vector<char> concerned(termsAndPseudo.size());
    parallelFor(resource, concerned.size(), kTermsPerChunk, [&](std::size_t i) {
        concerned[i] =
            termsAndPseudo[i]->isNonLingEntity() || rules.mayRewrite(termsAndPseudo[i]->getSurface());
    });

    const StrictHyphensScope strictHyphens(dico);
    SynonymLeads leads(dico);
    for (std::size_t i = 0; i < concerned.size(); ++i) {
        VyrmConcept& term = *termsAndPseudo[i];
        // Becoming a lead term may have changed its spelling or its type since.
        if (!concerned[i] && !term.isTermLeader()) continue;
        const std::optional<Rewriting> rewriting = rewriteTerm(rules, term, resource.getCallback());
        if (!rewriting) continue;
        ++targetCounts[rewriting->text];
        leads.assignLead(term, *rewriting);
    }
    leads.addToDictionary(newLeads);
}

}  // namespace OVEX
