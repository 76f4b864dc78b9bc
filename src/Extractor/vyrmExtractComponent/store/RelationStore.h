#pragma once

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "vyrcore/VyrmIndexedRelation.h"

namespace OVEX {

class Document;
class VyrmConcept;
struct RenderedSlot;

/// The relations of one dictionary.
///
/// A relation is named after the pattern of its first hit, and a pseudo term is typed by the first
/// slot that holds it. "First" goes by document number, so it does not depend on the threads.
/// Where the project isolates its documents, it is the first slot of the current document.
class RelationStore {
public:
    explicit RelationStore(VyrmDico& dico) : dico_(dico) {}

    /// Counts a rendered hit in its relation and in the document, unless all of its slots are empty
    /// or one is malformed or holds a term of the type "AntiLink". Safe to call from many threads.
    void countHit(Document& document, const std::string& rendering, const std::string& patternName);

    /// Counts an occurrence of the pseudo term, which is made when needed. For the relations' own
    /// use: it takes no lock.
    VyrmConcept* countPseudoTerm(const std::string& form, int typeId, int documentNumber);

    /// Those that occur, in the order of their string ids.
    std::vector<VyrmIndexedRelation*> getRelations();

    /// The occurrences and documents of each relation, by its id.
    using Counts = std::vector<std::pair<std::uint64_t, std::uint64_t>>;
    Counts getCounts() const;
    /// Takes back what was counted since getCounts().
    void restoreCounts(Counts counts);

private:
    struct Entry {
        VyrmIndexedRelation relation;
        int firstDocument;
    };

    bool isRelationAllowed(const std::vector<RenderedSlot>& slots) const;
    bool startsAfresh(int documentNumber, int firstDocument) const;
    void retypePseudoTerm(VyrmConcept& term, int typeId);

    VyrmDico& dico_;
    std::mutex mutex_;
    std::map<std::string, Entry> relations_;
    std::unordered_map<const VyrmConcept*, int> firstDocumentOfPseudoTerm_;
};

}  // namespace OVEX
