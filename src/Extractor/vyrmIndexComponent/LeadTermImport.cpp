// A repository lists each lead term before its follow terms.

#include <memory>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/matcher/StrictHyphensScope.h"
#include "Extractor/vyrmIndexComponent/VyrmIndexImp0.h"
#include "common/messages/Reporting.h"
#include "vyrcore/IVyrmRepository.h"

namespace OVEX {
namespace {

// Also the first value of the current group's id. Sources with this id are skipped before the
// comparison, so no follow term can match before a lead has been taken.
constexpr int kNoLeadTermId = -1;

// Missing either minimum is enough: with minimums of 3 and 2, a term with 5 occurrences in 1
// document is too rare. Lead terms are exempt, so a low count does not cost a group its lead.
bool isTooRare(const IRepositoryTerm& term, int minOccurrences, int minDocuments) {
    if (term.getNbDocs() == 0 || term.isLeadTerm() || term.getTypeId() == kAntiLinkTypeId) return false;
    return term.getNbOcc() < minOccurrences || term.getNbDocs() < minDocuments;
}

/// Null when the term is left out.
VyrmConcept* importTerm(VyrmDico& dico, const IRepositoryTerm& source) {
    const std::string form = source.getForm();
    if (!source.getIdx() && dico.findTermOfTypes567(form)) return nullptr;
    VyrmConcept* term = dico.findOrAddTerm(form, source.getTypeId(), source.getId());
    if (!term || !kSelectTermsAndExcluded[term->getMatchType()]) return nullptr;
    term->setXtrCounter(source.getNbOcc());
    term->setForcedTerm(source.isLeadTerm());
    // Set after the test above, which therefore judges the match type that the dictionary gave.
    if (!source.getIdx()) term->setMatchType(kMatchLeadTerm);
    return term;
}

}  // namespace

void VyrmIndexImp0::setLeadTermsFromRepository(int minOccurrences, int minDocuments) {
    IProjectServices& project = *dico_.getProject();
    IVyrmRepository* repository = project.getInputRepository();
    if (!repository) return;
    const std::unique_ptr<IRepositoryTermsIterator> terms{repository->createLeadFollowTermsIterator()};
    if (!terms) return;

    // Lives until the function returns, so each lookup by importTerm() falls within it.
    const StrictHyphensScope strictHyphens(dico_);
    VyrmConcept* lead = nullptr;
    int leadId = kNoLeadTermId;
    while (terms->hasMore()) {
        const IRepositoryTerm& source = *terms->next();
        if (isTooRare(source, minOccurrences, minDocuments)) continue;
        VyrmConcept* term = importTerm(dico_, source);
        if (!term || source.getLeadTermId() == kNoLeadTermId) continue;

        // A lead names itself. With ids 7 and 9, the source 7 with lead 7 opens the group, and the
        // source 9 with lead 7 then joins it.
        if (source.getLeadTermId() == source.getId()) {
            lead = term;
            leadId = source.getId();
        }
        // Also met when the lead itself was left out by importTerm(): its follow terms are
        // reported here instead of joining the previous group.
        if (source.getLeadTermId() != leadId) {
            reportMessage(project.getCallback(), 0, StatusMessage::kWarning,
                          "impossible to set lead term for: " + source.getForm() + "\n");
            continue;
        }
        term->setLeadTerm(lead, true, true);
        // The lead is not attached to itself, and two sources that resolve to the same concept
        // attach it once.
        if (term != lead && !lead->isAttachedTerm(term)) lead->addAttachedTerm(term);
    }
}

}  // namespace OVEX
