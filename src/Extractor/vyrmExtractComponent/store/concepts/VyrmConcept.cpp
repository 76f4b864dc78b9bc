/*
 * Holds a term's surface form, type, counts and grouping links, and cuts the surface into words.
 * Names and codes of types come through the dictionary, so those calls need a concept that init
 * has tied to one. setLeadTerm links a term to its leader, and findLeader follows that link for
 * the methods that report the leader. The attached terms are kept apart from the link: the grouped
 * count sums over them, and clearGrouping drops both.
 */
#include "vyrcore/VyrmConcept.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/PseudoTypeTable.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr std::string_view kMeasureTypeName = "Weights-Measures";
constexpr std::string_view kDateTypeName = "Date";

class IAttachedTermsIteratorImp final : public IVyrmConceptIterator {
public:
    explicit IAttachedTermsIteratorImp(const std::vector<VyrmConcept*>& terms) : terms_(terms) {}

    bool hasMore() override { return position_ < terms_.size(); }
    VyrmConcept* next() override { return hasMore() ? terms_[position_++] : nullptr; }

private:
    // A reference, not a copy: the concept must outlive the iterator, and terms attached during
    // the walk are still reached.
    const std::vector<VyrmConcept*>& terms_;
    std::size_t position_ = 0;
};

// Equal types pass, and so does an unknown type on either side, except under a measure: a lead of
// type Weights-Measures takes only its own type, even with ignoreTypes. That test must therefore
// stay before the last line.
bool mayFollow(const VyrmConcept& term, const VyrmConcept& lead, bool ignoreTypes) {
    if (term.getTypeId() == lead.getTypeId()) return true;
    const std::string_view type = term.getTypeName();
    const std::string_view leadType = lead.getTypeName();
    if (type == leadType) return true;
    if (leadType == kMeasureTypeName) return false;
    return ignoreTypes || type == kUnknownTypeName || leadType == kUnknownTypeName;
}

// Only the last document is remembered, so a document's occurrences must come in one run: after
// document 4, the numbers 5, 5, 7 add 2, while 5, 7, 5 add 3.
void countDocument(unsigned documentNumber, SharedValue<unsigned>& lastDocument, SharedValue<int>& counter) {
    if (lastDocument.exchange(documentNumber) != documentNumber) counter.add(1);
}

}  // namespace

VyrmConcept::VyrmConcept(VyrmDico& dico, unsigned id, const std::string& surface, int typeId) {
    init(dico, id, surface, typeId);
}

VyrmConcept::VyrmConcept(const std::string& surface, int typeId, bool inflected, MATCH_TYPE kind)
    : MatchedElem(kind), typeId_(typeId), surface_(surface), inflected_(inflected) {}

void VyrmConcept::init(VyrmDico& dico, unsigned id, const std::string& surface, int typeId) {
    setMatchType(kMatchTerm);
    dico_ = &dico;
    id_ = static_cast<int>(id);
    setSurface(surface);
    setTypeId(typeId);
}

void VyrmConcept::setSurface(const std::string& surface) {
    surface_ = surface;
    setNormalizing(true);
}

VyrmDico& VyrmConcept::dictionary() const {
    if (dico_ == nullptr) throw std::logic_error("the concept '" + surface_ + "' has no dictionary");
    return *dico_;
}

const char* VyrmConcept::getTypeName() const {
    if (const char* name = dictionary().getPseudoTypes().findName(getTypeId())) return name;
    return dictionary().getProject()->getResource()->getTypeName(getTypeId());
}

const char* VyrmConcept::getTypeCode() const {
    return dictionary().getProject()->getResource()->getTypeCode(getTypeId());
}

bool VyrmConcept::isNonLingEntity() const { return dictionary().isNonLingEntityType(getTypeId()); }

const char* VyrmConcept::getNonLingNormalizedForm(std::string& out) const {
    return dictionary().normalizeNonLingEntity(surface_, getTypeId(), out);
}

// Adds the directly attached terms only, not those attached to them in turn: own 3 with attached 2
// and 4 gives 9.
int VyrmConcept::getIdxGroupedCounter() const {
    int count = getXtrCounter();
    for (const VyrmConcept* term : attached_) count += term->getXtrCounter();
    return count;
}

void VyrmConcept::incrementDocCounter(unsigned documentNumber) {
    countDocument(documentNumber, lastDocument_, documentCounter_);
    incrementGrpDocCounter(documentNumber);
}

// The group remembers its own last document, so a document that incrementDocCounter has just
// counted for it is not counted again.
void VyrmConcept::incrementGrpDocCounter(unsigned documentNumber) {
    countDocument(documentNumber, lastGroupedDocument_, documentGroupedCounter_);
}

// A null lead removes the link and skips the type check. force lifts only the guard for fully
// substituted terms; types that may not go together still refuse the lead, and a refusal changes
// nothing.
void VyrmConcept::setLeadTerm(VyrmConcept* lead, bool force, bool ignoreTypes) {
    if (lead != nullptr && !mayFollow(*this, *lead, ignoreTypes)) return;
    if (!force && lead_ != nullptr && fullySubstituted_) return;

    // Only the end of a chain is ever stored, which is what keeps chains free of cycles.
    while (lead != nullptr && lead->lead_ != nullptr && !lead->isTermLeader()) lead = lead->lead_;
    lead_ = lead;
    // The type comes from the end of the chain, which may differ from the lead that was passed in
    // and checked.
    if (lead != nullptr && getTypeId() == kUnknownTypeId) setTypeId(lead->getTypeId());
}

// Null when the chain runs out before a term that is a leader; getLeadTerm then gives null and
// getLeadTermId 0.
const VyrmConcept* VyrmConcept::findLeader() const {
    const VyrmConcept* term = this;
    while (term != nullptr && !term->isTermLeader()) term = term->lead_;
    return term;
}

const char* VyrmConcept::getLeadTerm() const {
    const VyrmConcept* leader = findLeader();
    return leader != nullptr ? leader->getForm() : nullptr;
}

int VyrmConcept::getLeadTermId() const {
    const VyrmConcept* leader = findLeader();
    return leader != nullptr ? leader->getId() : 0;
}

bool VyrmConcept::isAttachedTerm(const VyrmConcept* term) const {
    return std::find(attached_.begin(), attached_.end(), term) != attached_.end();
}

IVyrmConceptIterator* VyrmConcept::getAttachedTerms() const {
    return new IAttachedTermsIteratorImp(attached_);
}

void VyrmConcept::clearGrouping() {
    lead_ = nullptr;
    attached_.clear();
}

void VyrmConcept::createWordsList(std::vector<VyrmWord>& out, bool splitApostrophes, bool keepBlanks,
                                  bool splitHyphens) const {
    // The dictionary is tested first, as the type queries throw without one. The hyphens and
    // slashes of a date such as 2001-05-03 belong to it, so it is not cut there.
    const bool isDate = dico_ != nullptr && isNonLingEntity() && getTypeName() == kDateTypeName;
    const auto isSeparator = [&](char byte) {
        if (byte == '-') return splitHyphens && !isDate;
        if (byte == '/') return !splitApostrophes && !isDate;
        return byte == ' ' || (byte == '\'' && splitApostrophes);
    };

    // Each separator becomes a word of its own. With the flags of getWordsList, "on-line and/or"
    // gives on, -, line, and, /, or; the blanks are dropped.
    for (auto start = surface_.begin(); start != surface_.end();) {
        const auto end = isSeparator(*start) ? start + 1 : std::find_if(start, surface_.end(), isSeparator);
        if (keepBlanks || *start != ' ') out.emplace_back(std::string(start, end), getTypeId());
        start = end;
    }
}

std::vector<VyrmWord>& VyrmConcept::getWordsList() {
    if (words_.empty()) {
        words_.reserve(static_cast<std::size_t>(countWords(surface_)));
        createWordsList(words_, false, false, true);
    }
    return words_;
}

unsigned VyrmConcept::getNbTokens() {
    const std::vector<VyrmWord>& words = getWordsList();
    const auto isToken = [](const VyrmWord& word) { return word.getForm() != "-" && word.getForm() != "/"; };
    return static_cast<unsigned>(std::count_if(words.begin(), words.end(), isToken));
}

bool VyrmConcept::isAlpha() const {
    // The bounds are exclusive; groups in stored models were built that way.
    const auto isInnerLetter = [](char byte) { return toAsciiLower(byte) > 'a' && toAsciiLower(byte) < 'z'; };
    return std::any_of(surface_.begin(), surface_.end(), isInnerLetter);
}

}  // namespace OVEX
