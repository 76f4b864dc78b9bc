#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmIndexComponent/record/CandidateTally.h"

namespace OVEX {

class DocumentCounts;
class VyrmConcept;
class VyrmDico;

/// The concepts that a pass of extraction meets and that the dictionary does not hold yet. They
/// wait here until the pass ends, so that the dictionary's trie does not change under its readers.
class ExtractedConceptsManager {
public:
    ExtractedConceptsManager();
    ~ExtractedConceptsManager();

    /// The dictionary's term for the form, else the one concept kept here for it. A new concept
    /// without a type has been through VyrmDico::assignType() when it is returned.
    ///
    /// Safe to call from many threads; only a new form takes a lock. When documents disagree on
    /// the type of a form, the one with the lowest number wins, whichever is analysed first.
    VyrmConcept* getOrCreateConcept(VyrmDico& dico, std::string_view form, int typeId,
                                    int documentNumber = 0) {
        return find(dico, form, typeId, documentNumber).term;
    }

    struct Found {
        VyrmConcept* term;
        /// Null for a term of the dictionary.
        CandidateTally* tally;
    };
    /// The same, with the candidate's tally.
    Found find(VyrmDico& dico, std::string_view form, int typeId, int documentNumber);

    /// Ends a pass: what was met of each candidate counts in it, unless its type is now "AntiLink";
    /// such a candidate also leaves the documents kept in `documents`. The tallies start again at 0.
    /// Not while other threads add concepts; `threads` share the work.
    void settleCounts(DocumentCounts& documents, int threads = 1);

    /// In ascending order of their forms. Not while other threads add concepts.
    std::vector<VyrmConcept*> getConcepts(int threads = 1) const;
    /// The concepts stay allocated. Not while other threads add concepts.
    void clear();

private:
    class Shard;

    std::unique_ptr<Shard[]> shards_;
};

}  // namespace OVEX
