/*
 * Keeps a relation as a row of elements, each a concept id, a type id and a pseudo flag, along
 * with its occurrence and document counts. createEls reads a rendering slot by slot, resolves the
 * type name through getTypeId and the term through the dictionary, and falls back to a pseudo
 * term. The getters then give the elements as pairs or as text.
 */
#include "vyrcore/VyrmIndexedRelation.h"

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/PseudoTypeTable.h"
#include "Extractor/vyrmExtractComponent/store/RelationStore.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/concepts/RelationRendering.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

/// The pseudo term of an empty slot that comes before a filled one.
constexpr std::string_view kEmptySlotTerm = "tla_null";

/// The id of the resource's type that a single word gives as a number, else kNoTypeId.
int readTypeId(const IVyrmResource& resource, std::string_view word) {
    const int id = stringToInt(word);
    return startsWithInt(word) && !containsChar(word, ' ') && resource.isValidTypeId(id) ? id : kNoTypeId;
}

/// "10003 vs 10001" becomes "Person vs Organization".
std::string spellOutTypeIds(const IVyrmResource& resource, std::string_view typeName) {
    // The words are views into typeName or into the resource's own names, so both must stay alive
    // until join has run.
    std::vector<std::string_view> words = splitFields(typeName, ' ');
    for (std::string_view& word : words) {
        if (const int id = readTypeId(resource, word); id != kNoTypeId) word = resource.getTypeName(id);
    }
    return join(words, " ");
}

void appendNumber(std::string& text, int number) {
    if (!text.empty()) text += ' ';
    text += std::to_string(number);
}

}  // namespace

void VyrmIndexedRelation::incrementCounter(int documentNumber) {
    ++nbOcc_;
    if (std::exchange(lastDoc_, documentNumber) != documentNumber) ++nbDocs_;
}

void VyrmIndexedRelation::createEls(const std::string& rendering, Sentence*, int documentNumber, std::string&,
                                    int slotCount) {
    // Read before the loop, which itself fills els_. A later call for the same relation adds no
    // elements but still counts its pseudo terms.
    const bool fillSlots = els_.empty();
    for (const RenderedSlot& slot : readSlots(rendering)) {
        if (slotCount-- <= 0) break;
        const int typeId = getTypeId(*dico_, std::string(slot.type));
        // Lookups ignore case, so an empty slot must not be mistaken for the term "null".
        const VyrmConcept* term = slot.isEmpty() ? nullptr : dico_->findTermOfTypes67(slot.term);
        const bool pseudo = term == nullptr;
        if (pseudo) {
            const std::string form(slot.isEmpty() ? kEmptySlotTerm : slot.term);
            term = dico_->countRelationPseudoTerm(form, typeId, documentNumber);
        }
        // The stored type is the term's own; the type read from the slot serves only to make a
        // pseudo term.
        if (fillSlots) els_.push_back({term->getId(), term->getTypeId(), pseudo});
    }
}

// Tries a number first, then the two lookups in the resource, so a type that exists there wins;
// only a name that fails all three becomes a pseudo type.
int VyrmIndexedRelation::getTypeId(VyrmDico& dico, const std::string& typeName) {
    const IVyrmResource& resource = *dico.getProject()->getResource();
    if (const int id = readTypeId(resource, trim(typeName, " ")); id != kNoTypeId) return id;
    if (const int id = resource.getUniqTypeId(typeName); id != kNoTypeId) return id;
    if (const int id = resource.getUniqTypeIdByName(typeName); id != kNoTypeId) return id;
    return dico.findOrAddPseudoType(spellOutTypeIds(resource, typeName), resource);
}

void VyrmIndexedRelation::getElsPairs(std::vector<std::pair<int, int>>& out) const {
    for (const RelationElement& element : els_) out.emplace_back(element.conceptId, element.typeId);
}

void VyrmIndexedRelation::getPseudoElsPairs(std::vector<std::pair<int, int>>& out) const {
    for (const RelationElement& element : els_) {
        if (element.pseudo) out.emplace_back(element.conceptId, element.typeId);
    }
}

std::string VyrmIndexedRelation::getElsString() const {
    std::string text;
    for (const RelationElement& element : els_) appendNumber(text, element.conceptId);
    return text;
}

// Elements (12, 3) and (15, 4) give "12 3 15 4", where getElsString gives "12 15"; no elements
// give an empty text.
std::string VyrmIndexedRelation::getElsPairsString() const {
    std::string text;
    for (const RelationElement& element : els_) {
        appendNumber(text, element.conceptId);
        appendNumber(text, element.typeId);
    }
    return text;
}

}  // namespace OVEX
