#pragma once

#include <vector>

#include "vyrcore/MatchedElem.h"

namespace OVEX {

class VyrmConcept;
class VyrmDico;

/// Remembers what a grouping run did to the concepts, so that the next run starts where that one did.
/// Whatever extraction, forcing or indexing have changed in between is kept.
class GroupingJournal {
public:
    /// Takes back the previous run, if any, and notes the concepts as they then are. Returns the concepts
    /// noted, in form order: the terms, lead, pseudo and excluded terms.
    std::vector<VyrmConcept*> beginRun(VyrmDico& dico);
    /// Call it however the run ends.
    void endRun() noexcept;

    /// The run appends the lead terms that it makes.
    std::vector<VyrmConcept*>& newLeads() { return newLeads_; }

private:
    struct State {
        explicit State(const VyrmConcept& term);

        MATCH_TYPE kind;
        int typeId;
        int occurrences;
        bool fullySubstituted;
        VyrmConcept* lead;
    };
    struct Entry {
        VyrmConcept* term;
        State before;
        State after;
    };

    void undo();

    std::vector<Entry> entries_;
    std::vector<VyrmConcept*> newLeads_;
};

}  // namespace OVEX
