// The two tables of extract. concepts.tsv holds the lead terms that the documents hold, with their type
// and counts; relations.tsv the text links between them, each slot named by the lead term of the term
// that fills it. Both are ranked the most frequent first.
#include "tools/extract/Tables.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmIndexedRelationsIterator.h"
#include "vyrcore/IVyrmPseudoTermsIterator.h"
#include "vyrcore/IVyrmPseudoTypesIterator.h"
#include "vyrcore/IVyrmTypeIterator.h"
#include "vyrcore/VyrmConcept.h"

namespace OVEX::tools {
namespace {

/// Visits all that one of the engine's iterators yields, and deletes the iterator.
template <class Iterator, class Visit>
void walk(Iterator* iterator, Visit visit) {
    const std::unique_ptr<Iterator> owned{iterator};
    while (owned->hasMore()) visit(*owned->next());
}

/// A term's type name, asked of the engine once for each type.
class TypeNames {
public:
    std::string_view of(const VyrmConcept& term) {
        const auto [entry, added] = names_.try_emplace(term.getTypeId());
        if (added) entry->second = term.getTypeName();
        return entry->second;
    }

private:
    std::unordered_map<int, std::string_view> names_;
};

/// A row of concepts.tsv for a lead term that documents hold. The words of the resources are concepts
/// too, whether or not a document holds them.
void addConcept(RankedTable& concepts, const VyrmConcept& lead, TypeNames& types) {
    const auto occurrences = static_cast<std::uint64_t>(lead.getIdxGroupedCounter());
    if (occurrences == 0) return;
    concepts.add(occurrences, lead.getSurface(), '\t', types.of(lead), '\t', occurrences, '\t',
                 lead.getDocumentGroupedCounter());
}

/// The relations, read before the terms so that the walk over the terms keeps only the names of those
/// that fill a slot. Relations whose terms have the same lead terms make one row.
class Relations {
public:
    explicit Relations(IVyrMine& engine) {
        walk(engine.createIndexedRelationsIterator(), [&](const VyrmIndexedRelation& relation) {
            Relation& kept = relations_.emplace_back(Relation{{}, relation.getNbOcc()});
            relation.getElsPairs(kept.slots);
            for (const auto& slot : kept.slots) slotTerms_.push_back(slot.first);
            mostSlots_ = std::max(mostSlots_, relation.getNbSlots());
        });
        std::sort(slotTerms_.begin(), slotTerms_.end());
        slotTerms_.erase(std::unique(slotTerms_.begin(), slotTerms_.end()), slotTerms_.end());
        for (const int term : slotTerms_) mayFillSlot_.set(filterBit(term));
    }

    /// Names a term by its lead term, or by its own form when none leads it. Of terms with one id, the
    /// last one noted names the slots.
    void noteTerm(const VyrmConcept& term) {
        const int id = term.getId();
        if (!mayFillSlot_.test(filterBit(id)) ||
            !std::binary_search(slotTerms_.begin(), slotTerms_.end(), id))
            return;
        terms_[id] = term.getLeadTerm() ? term.getLeadTerm() : term.getForm();
    }

    /// Once every term is noted, pseudo terms last.
    void write(IVyrMine& engine, Results& results) const {
        // A slot may hold a pseudo type: one that only a pattern's output names.
        std::unordered_map<int, std::string> types;
        const auto noteType = [&](const auto& type) {
            types[static_cast<int>(type.getId())] = type.getName();
        };
        walk(engine.createTypeIterator(), noteType);
        walk(engine.createPseudoTypesIterator(), noteType);

        std::map<std::string, std::uint64_t> counts;
        for (const Relation& relation : relations_) {
            std::string columns;
            for (const auto& [term, type] : relation.slots)
                columns.append(1, '\t').append(terms_.at(term)).append(1, '\t').append(types[type]);
            counts[columns] += relation.occurrences;
        }
        RankedTable rows;
        for (const auto& [columns, count] : counts) rows.add(count, count, columns);

        std::string header = "occurrences";
        for (int slot = 1; slot <= mostSlots_; ++slot)
            header += "\tterm" + std::to_string(slot) + "\ttype" + std::to_string(slot);
        results.write(rows, "relations.tsv", header);
    }

private:
    struct Relation {
        std::vector<std::pair<int, int>> slots;  ///< term and type ids
        std::uint64_t occurrences;
    };

    std::vector<Relation> relations_;
    int mostSlots_ = 2;
    /// Few terms fill a slot, and the walk over the terms looks up every one: most are turned away by a
    /// bit of the filter, the others by a search of the sorted ids.
    static constexpr std::size_t kFilterBits = std::size_t{1} << 16;
    static std::size_t filterBit(int term) { return static_cast<unsigned>(term) % kFilterBits; }
    std::bitset<kFilterBits> mayFillSlot_;
    std::vector<int> slotTerms_;
    std::unordered_map<int, const char*> terms_;
};

}  // namespace

void writeTables(IVyrMine& engine, Results& results) {
    Relations relations(engine);
    RankedTable concepts;
    TypeNames types;
    // One walk serves both tables: the lead terms are the terms, of all but the excluded kind, that lead.
    walk(engine.createConceptIterator(true), [&](const VyrmConcept& term) {
        relations.noteTerm(term);
        if (term.getMatchType() != kMatchExcludedTerm && term.isTermLeader())
            addConcept(concepts, term, types);
    });
    walk(engine.createPseudoTermsIterator(), [&](const VyrmConcept& term) { relations.noteTerm(term); });

    results.write(concepts, "concepts.tsv", "term\ttype\toccurrences\tdocuments");
    relations.write(engine, results);
}

}  // namespace OVEX::tools
