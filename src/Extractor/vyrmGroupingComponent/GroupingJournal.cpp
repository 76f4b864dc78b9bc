/*
 * Takes back what a grouping run did before the next run starts. beginRun undoes the last run and
 * notes every concept, endRun notes the outcome, and undo compares that outcome with the present
 * state to tell the run's changes from later ones. The entries hold bare pointers, so the concepts
 * must live until the next undo.
 */
#include "Extractor/vyrmGroupingComponent/GroupingJournal.h"

#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"

namespace OVEX {

GroupingJournal::State::State(const VyrmConcept& term)
    : kind(term.getMatchType()),
      typeId(term.getTypeId()),
      occurrences(term.getXtrCounter()),
      fullySubstituted(term.isFullySubstitued()),
      lead(term.getTermLeader()) {}

std::vector<VyrmConcept*> GroupingJournal::beginRun(VyrmDico& dico) {
    undo();
    std::vector<VyrmConcept*> terms = dico.getConcepts(kSelectTermsAndExcluded | kSelectTermsAndPseudo);
    entries_.reserve(terms.size());
    // Until endRun replaces the second state, undo would take the run's changes of kind, type and
    // counter for later ones, and keep them.
    for (VyrmConcept* term : terms) entries_.push_back({term, State(*term), State(*term)});
    return terms;
}

void GroupingJournal::endRun() noexcept {
    for (Entry& entry : entries_) entry.after = State(*entry.term);
}

void GroupingJournal::undo() {
    // The dictionary cannot forget a concept, but it overlooks a rare one until a rule asks for it again.
    for (VyrmConcept* lead : newLeads_) {
        lead->clearGrouping();
        lead->setIsFullySubstitued(false);
        if (lead->getXtrCounter() == 0) lead->setMatchType(kMatchRareTerm);
    }
    for (Entry& entry : entries_) {
        // Groups that came from a model return, unless the caller has cleared them.
        if (!entry.term->getTermLeader()) entry.before.lead = nullptr;
        entry.term->clearGrouping();
    }
    for (const auto& [term, before, after] : entries_) {
        const State now(*term);
        if (before.lead) term->setLeadTerm(before.lead, true, true);
        // With type 5 before and 9 after the run, a concept still at 9 returns to 5; one since set
        // to 12 stays.
        term->setTypeId(now.typeId == after.typeId ? before.typeId : now.typeId);
        if (now.kind == after.kind) term->setMatchType(before.kind);
        if (now.occurrences == after.occurrences) term->setXtrCounter(before.occurrences);
        term->setIsFullySubstitued(before.fullySubstituted);
    }
    entries_.clear();
    newLeads_.clear();
}

}  // namespace OVEX
