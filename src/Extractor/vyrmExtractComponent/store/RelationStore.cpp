/*
 * Counts rendered hits as relations, one for each distinct sequence of slot texts. countHit()
 * reads and filters a hit before it takes the lock, then finds or makes the relation, lets it
 * build its elements and raises its counts. The other methods take no lock, so those that touch
 * the relations or pseudo terms must not run beside countHit() on another thread, unless under its
 * lock.
 */
#include "Extractor/vyrmExtractComponent/store/RelationStore.h"

#include <algorithm>
#include <tuple>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/concepts/RelationRendering.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"

namespace OVEX {
namespace {

constexpr std::string_view kEmptyRelationKey = "tt_Null_Null_Null_Null_Null_Null";

std::string buildRelationKey(const std::vector<RenderedSlot>& slots) {
    std::string key = "tt";
    for (const RenderedSlot& slot : slots) key.append(1, '_').append(slot.term);
    // Makes the key ambiguous: ("a b", "c") and ("a", "b c") both give "tt_a_b_c".
    std::replace(key.begin(), key.end(), ' ', '_');
    return key;
}

/// Sorts like the key, but tells ("a b", "c") from ("a", "b c").
std::string buildIdentity(std::string key, const std::vector<RenderedSlot>& slots) {
    // A null character sorts below all others, so a key still comes before the longer keys that
    // begin with it.
    for (const RenderedSlot& slot : slots) key.append(1, '\0').append(slot.term);
    return key;
}

/// The position of the last slot that is not empty.
int countSlots(const std::vector<RenderedSlot>& slots) {
    const auto isEmpty = [](const RenderedSlot& slot) { return slot.isEmpty(); };
    // Gaps count: with only slots 1 and 3 of six filled, the result is 3. It is 0 when all are
    // empty.
    return static_cast<int>(slots.rend() - std::find_if_not(slots.rbegin(), slots.rend(), isEmpty));
}

}  // namespace

void RelationStore::countHit(Document& document, const std::string& rendering,
                             const std::string& patternName) {
    const std::vector<RenderedSlot> slots = readSlots(rendering);
    const std::string key = buildRelationKey(slots);
    // Comes before the segment is started and the lock taken, so a rejected hit leaves no trace.
    if (key == kEmptyRelationKey || !isRelationAllowed(slots)) return;
    if (document.getCurrentSegment() == nullptr) dico_.startSegment(&document);

    std::string identity = buildIdentity(key, slots);
    const int documentNumber = document.getSequenceNumber();

    const std::lock_guard lock(mutex_);
    auto place = relations_.lower_bound(identity);
    if (place == relations_.end() || place->first != identity) {
        // Nothing is erased from the map, so the ids run 0, 1, 2 without gaps, and getCounts() can
        // use them as indexes.
        const int id = static_cast<int>(relations_.size());
        place = relations_.emplace_hint(place, std::move(identity),
                                        Entry{{dico_, id, key, patternName}, documentNumber});
    }
    auto& [relation, firstDocument] = place->second;
    // A relation whose counts were cleared may name terms and types that are gone.
    const bool afresh = relation.nbOcc_ == 0 || startsAfresh(documentNumber, firstDocument);
    if (afresh) relation.els_.clear();
    // If document 7 comes first and then 3, the pattern of 3 takes over the name; a later hit from
    // 5 changes nothing, unless documents are isolated.
    if (afresh || documentNumber < firstDocument) {
        firstDocument = documentNumber;
        relation.grpName_ = patternName;
    }

    std::string surfaceRendering;
    relation.createEls(rendering, nullptr, documentNumber, surfaceRendering, countSlots(slots));
    ++relation.nbOcc_;
    // Threads interleave their documents, so only the document knows whether it was counted.
    if (document.addRelationOccurrence(&relation)) ++relation.nbDocs_;
}

// One bad slot rejects the whole hit. A term that the dictionary does not find is no obstacle.
bool RelationStore::isRelationAllowed(const std::vector<RenderedSlot>& slots) const {
    return std::none_of(slots.begin(), slots.end(), [this](const RenderedSlot& slot) {
        if (slot.isEmpty()) return false;
        const VyrmConcept* term = dico_.findTermOfTypes67(slot.term);
        return slot.isMalformed() || (term != nullptr && term->getTypeId() == kAntiLinkTypeId);
    });
}

VyrmConcept* RelationStore::countPseudoTerm(const std::string& form, int typeId, int documentNumber) {
    VyrmConcept* term = dico_.findPseudoTerm(form);
    if (term == nullptr) {
        term = dico_.addPseudoTerm(form, typeId);
        firstDocumentOfPseudoTerm_.emplace(term, documentNumber);
    }
    // A pseudo term that came from a model has no first document, and keeps its type.
    if (const auto first = firstDocumentOfPseudoTerm_.find(term); first != firstDocumentOfPseudoTerm_.end()) {
        if (startsAfresh(documentNumber, first->second)) {
            // Only the term is retyped here; elements built for earlier documents keep their type.
            first->second = documentNumber;
            term->setTypeId(typeId);
        } else if (documentNumber < first->second) {
            first->second = documentNumber;
            // The earlier slot wins: a term typed by document 5 takes the type that document 2
            // gives it, also where relations already hold it.
            if (term->getTypeId() != typeId) retypePseudoTerm(*term, typeId);
        }
    }
    term->incrementCounter();
    return term;
}

// Hits within one document never start afresh, so they add up.
bool RelationStore::startsAfresh(int documentNumber, int firstDocument) const {
    return documentNumber != firstDocument && dico_.getProject()->isolatesDocuments();
}

void RelationStore::retypePseudoTerm(VyrmConcept& term, int typeId) {
    term.setTypeId(typeId);
    // Each element has its own copy of the type id, so changing the term is not enough. This walks
    // all relations.
    for (auto& [identity, entry] : relations_) {
        for (RelationElement& element : entry.relation.els_) {
            if (element.pseudo && element.conceptId == term.getId()) element.typeId = typeId;
        }
    }
}

std::vector<VyrmIndexedRelation*> RelationStore::getRelations() {
    std::vector<VyrmIndexedRelation*> relations;
    relations.reserve(relations_.size());
    for (auto& [identity, entry] : relations_) {
        // Relations set back to zero by restoreCounts() stay in the map and are passed over here.
        // The pointers stay valid as long as the store, since map entries do not move.
        if (entry.relation.getNbOcc() > 0) relations.push_back(&entry.relation);
    }
    return relations;
}

RelationStore::Counts RelationStore::getCounts() const {
    Counts counts(relations_.size());
    for (const auto& [identity, entry] : relations_)
        counts[entry.relation.id_] = {entry.relation.nbOcc_, entry.relation.nbDocs_};
    return counts;
}

void RelationStore::restoreCounts(Counts counts) {
    // Relations made since the snapshot get zeros: with 3 saved and 5 present, ids 3 and 4 drop to
    // 0, and their next hit builds them afresh.
    counts.resize(relations_.size());
    for (auto& [identity, entry] : relations_)
        std::tie(entry.relation.nbOcc_, entry.relation.nbDocs_) = counts[entry.relation.id_];
}

}  // namespace OVEX
