/*
 * Keeps the concepts of one dictionary, found by form through a trie, and resets, counts and lists
 * them for the rest of the engine. The factory owns every concept made through it, while the trie,
 * the pseudo-term map and the held list store bare pointers, so clearing a container frees no
 * concept. Set-up runs from the constructor, which files the separators, to initialize(), which
 * compiles the patterns, and releaseResource() undoes the latter. In one-pass mode pseudo terms
 * are also merged into the trie, at once or, while merges are held, on release.
 */
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"

#include <algorithm>
#include <utility>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/PseudoTypeTable.h"
#include "Extractor/vyrmExtractComponent/store/SequenceIterator.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmExtractComponent/store/matcher/Separators.h"
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "common/messages/Messages.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "../Extractor/src/vyrmExtractComponent/VyrmDico";
constexpr int kPatternsDoNotCompile = 1115;
constexpr int kTooManyPatterns = 1116;
constexpr int kNoJapaneseError = 1305;

/// Yields the concepts of a term matcher, or only those that lead.
class VyrmConceptIteratorImp final : public IVyrmConceptIterator {
public:
    VyrmConceptIteratorImp(std::unique_ptr<IMatchIterator> elements, bool leadTermsOnly)
        : elements_(std::move(elements)), leadTermsOnly_(leadTermsOnly) {}

    bool hasMore() override {
        while (elements_->hasMore()) {
            if (!leadTermsOnly_ || next()->isTermLeader()) return true;
        }
        return false;
    }

    VyrmConcept* next() override { return static_cast<VyrmConcept*>(elements_->next()); }

private:
    std::unique_ptr<IMatchIterator> elements_;
    bool leadTermsOnly_;
};

// Neither a missing type nor "Unknown" may overwrite a type that a stored term already has, so
// callers test here before setTypeId().
bool isKnownType(int typeId) { return typeId != kNoTypeId && typeId != kUnknownTypeId; }

}  // namespace

// The members are built in the order the header declares them, so the concept factory exists
// before the loop below makes the separators with it.
VyrmDico::VyrmDico(IProjectServices* project)
    : project_(project),
      termMatcher_(project->getResource()->getLanguage()),
      pseudoTypes_(std::make_unique<PseudoTypeTable>()),
      relations_(std::make_unique<RelationStore>(*this)),
      patterns_(project->createSentencePatterns()) {
    for (const Separator& separator : kSeparators) {
        separators_.push_back(conceptFactory_.create(separator.kind, *this, separator.form, kNoTypeId));
    }
    // The separators are kept in a list of their own as well as in the trie, because clearTerms()
    // empties the trie and has to file the same concepts again.
    addSeparators();
    termMatcher_.setSkipPossessive(true);
}

// Defined here because the header only forward-declares CTypeSet and PseudoTypeTable, and a
// unique_ptr needs the complete type to delete what it holds.
VyrmDico::~VyrmDico() = default;

void VyrmDico::addSeparators() {
    for (VyrmConcept* separator : separators_) termMatcher_.addTerm(separator);
}

// Repeated calls do nothing once one has run to the end. With Japanese the flag stays unset, so a
// later call with another working language still does the full set-up.
void VyrmDico::initialize() {
    if (initialized_) return;
    IVyrmResource& resource = *project_->getResource();
    resource.initTypeInfo();  // Patterns refer to types by name and code.
    // The dictionary outlives resources and working languages, and Japanese needs nothing prepared.
    if (resource.getLanguage() == kJapanese) return;
    termMatcher_.enableTokens();

    if (resource.isApplyTla()) {
        const int status = patterns_->compile(resource, *this, false);
        // Tested before the sign of the status, so that too many patterns get their own error code
        // and are not reported as a plain compile failure.
        if (status == ISentencePatterns::kTooManyPatterns) throw engineError(kTooManyPatterns, kSource);
        if (status < 0) throw engineError(kPatternsDoNotCompile, kSource);

        if (!resource.getTlaOutputMode().empty()) {
            // Reached only when the patterns compiled, since both failures above throw. The
            // directory and the file name are joined as they stand, so the directory must bring
            // its own trailing separator.
            patterns_->openOutput(resource.getTlaOutputMode(),
                                  project_->getWorkDir() + resource.getTlaOutputFile(),
                                  resource.isTlaHitOnly(), project_->getCallback());
        }
    }
    // Set last, so that a call that threw leaves the dictionary uninitialized and the next call
    // tries again.
    initialized_ = true;
}

void VyrmDico::refuseJapanese(const char* source, int line) const {
    if (project_->getResource()->getLanguage() == kJapanese)
        throw makeError(kNoJapaneseError, "No Japanese Analyzer available in this environment", source, line);
}

bool VyrmDico::compileTlaPatterns() {
    IVyrmResource& resource = *project_->getResource();
    if (resource.isApplyTla()) {
        resource.initTypeInfo();
        patterns_->compile(resource, *this, true);
    }
    return true;
}

// Resetting the flag is what makes the next initialize() compile again; without it the dictionary
// would go on with no patterns.
void VyrmDico::releaseResource() {
    initialized_ = false;
    setTypeSets(nullptr, nullptr);
    patterns_->clear();
}

void VyrmDico::setTypeSets(std::unique_ptr<CTypeSet> typeSetA, std::unique_ptr<CTypeSet> typeSetB) {
    typeSetA_ = std::move(typeSetA);
    typeSetB_ = std::move(typeSetB);
}

void VyrmDico::addDirectory(const std::string& path, const std::string&, bool, ICallback*,
                            bool keepConcepts) {
    addInput(path, kInputFolder, keepConcepts);
}

void VyrmDico::addDirectory(const std::string& path, ICallback*, bool keepConcepts) {
    addInput(path, kInputFolder, keepConcepts);
}

void VyrmDico::addInput(const std::string& path, int kind, const void*, bool keepConcepts) {
    addInput(path, kind, keepConcepts);
}

// Without keepConcepts the counts go back to zero but the terms stay in the trie. That happens
// even for an empty path, which adds no input.
void VyrmDico::addInput(const std::string& path, int kind, bool keepConcepts) {
    if (!keepConcepts) clearCounters();
    if (!path.empty()) project_->getDocumentProcessor()->addInput(path.c_str(), kind, false, 0);
}

void VyrmDico::addDocumentList(const std::string& text, ICallback*, bool keepConcepts, bool flag) {
    addDocumentList(text, keepConcepts, flag);
}

void VyrmDico::addDocumentList(const std::string& text, const void*, bool keepConcepts, bool flag) {
    addDocumentList(text, keepConcepts, flag);
}

void VyrmDico::addDocumentList(const std::string& text, bool keepConcepts, bool flag) {
    if (!keepConcepts) clearCounters();
    if (!text.empty()) project_->getDocumentProcessor()->addDocumentList(text, keepConcepts, flag);
}

void VyrmDico::clearCounters() {
    for (VyrmConcept* term : getConcepts(kSelectTerms)) {
        term->clear();
        term->clearDocumentCounters();
    }
    documentCounts_.setKept({});
}

// The cast relies on the trie holding nothing but VyrmConcept objects, so whatever is filed in the
// matcher must be one.
VyrmConcept* VyrmDico::findTermWithSelection(std::string_view text, MatchSelection selection) const {
    return static_cast<VyrmConcept*>(
        termMatcher_.findWhole(text, selection, project_->getNormalizationContext()));
}

// An existing separator, excluded or ordinary term is reused. Otherwise a concept is made and
// offered to the trie, which may answer with one that the lookup does not select, such as a pseudo
// term. For example, if a pseudo term already holds the form, it is returned with the type and
// kind asked for, and the new concept stays unused in the factory.
VyrmConcept* VyrmDico::findOrAddTerm(const std::string& form, int typeId, int id) {
    if (form.empty()) return nullptr;
    const MATCH_TYPE kind = kindOfTerm(typeId);

    VyrmConcept* term = findTermOfTypes567(form);
    if (term == nullptr) {
        VyrmConcept* made = conceptFactory_.create(kind, *this, form, typeId, id);
        term = addConcept(made);
        // A pseudo or rare term that holds the form becomes the term asked for, type and all.
        if (term != made && !isBreak(term->getMatchType()) && isKnownType(typeId)) term->setTypeId(typeId);
    } else {
        conceptFactory_.reserveId(id);
        if (isKnownType(typeId)) term->setTypeId(typeId);
    }
    // The kind follows the typeId passed in, so a term that was already stored can change kind
    // here. Separators are left out because they must go on breaking the text.
    if (!isBreak(term->getMatchType())) term->setMatchType(kind);
    return term;
}

VyrmConcept* VyrmDico::addConcept(VyrmConcept* term) {
    return term->getSurface().empty() ? nullptr : static_cast<VyrmConcept*>(termMatcher_.addTerm(term));
}

// Only a concept with no type at all is looked up. One already marked "Unknown" is not asked for
// again, even if the type sets have changed since.
void VyrmDico::assignType(VyrmConcept* term) const {
    if (term->getTypeId() == kNoTypeId) term->setTypeId(findTypeId(term->getSurface()));
}

// The first set wins: if set A gives type 7 and set B gives type 9, the result is 7. An entry in A
// without a type does not end the search, so B is still asked.
int VyrmDico::findTypeId(std::string_view form) const {
    for (const CTypeSet* types : {typeSetA_.get(), typeSetB_.get()}) {
        const CType* type = types != nullptr ? types->getWordType(form) : nullptr;
        if (type != nullptr && type->getId() != kNoTypeId) return type->getId();
    }
    return kUnknownTypeId;
}

// The separators must go back in straight after the trie is emptied, or later matching would not
// see them. The old concepts stay allocated in the factory, so pointers to them remain valid.
void VyrmDico::clearTerms() {
    termMatcher_.clear();
    addSeparators();
    extractedConcepts_.clear();
    documentCounts_.setKept({});
}

void VyrmDico::clearGrouping() {
    for (VyrmConcept* term : getConcepts(kSelectTerms)) term->clearGrouping();
}

void VyrmDico::clearIndexCounters() {
    for (VyrmConcept* term : getConcepts(kSelectTermsAndPseudo)) {
        term->clear();
        term->clearDocumentCounters();
    }
    // Outside one-pass mode registerPseudoTerm() does not put pseudo terms in the trie, so the
    // walk above can miss them and the map has to be gone through as well.
    for (const auto& [form, term] : pseudoTerms_) term->clear();
    relations_->restoreCounts({});
    documentCounts_.setKept({});
}

VyrmConcept* VyrmDico::addPseudoTerm(const std::string& form, int typeId, int id) {
    VyrmConcept* term = conceptFactory_.create(kMatchPseudoTerm, *this, form, typeId, id);
    registerPseudoTerm(term);
    return term;
}

// The three branches decide how the concept relates to the terms; the map gets it in each case.
// emplace() keeps the first concept of a form, so a second one with the same surface is still
// merged or held but findPseudoTerm() goes on returning the first.
void VyrmDico::registerPseudoTerm(VyrmConcept* term) {
    if (!project_->getResource()->isOneParseSolution()) {
        term->setLeadTerm(term, false, false);
    } else if (holdingPseudoTerms_) {
        heldPseudoTerms_.push_back(term);
    } else {
        mergePseudoTerm(term);
    }
    pseudoTerms_.emplace(term->getSurface(), term);
}

VyrmConcept* VyrmDico::mergePseudoTerm(VyrmConcept* term) {
    VyrmConcept* found = findTermOfTypes567(term->getSurface());
    if (found == nullptr) return addConcept(term);
    if (isKnownType(term->getTypeId())) found->setTypeId(term->getTypeId());
    return found;
}

// The shortcut holds only when the matcher finds plain forms by folding; otherwise the lookup and
// the insertion are done as two steps.
VyrmConcept* VyrmDico::mergePseudoTerm(VyrmConcept* term, std::string_view foldedForm) {
    if (!termMatcher_.findsPlainFormsByFolding()) return mergePseudoTerm(term);
    // One walk of the trie both finds the term that findTermOfTypes567() would and stores the new one.
    auto* filed = static_cast<VyrmConcept*>(termMatcher_.addFoldedTerm(foldedForm, term));
    // The trie may return a concept of a kind that findTermOfTypes567() would not have found. The
    // selection test leaves the type of such a concept alone, as the two-step version does.
    if (filed != term && kSelectTermsAndExcluded[filed->getMatchType()] && isKnownType(term->getTypeId()))
        filed->setTypeId(term->getTypeId());
    return filed;
}

VyrmConcept* VyrmDico::findPseudoTerm(const std::string& form) const {
    const auto found = pseudoTerms_.find(form);
    return found != pseudoTerms_.end() ? found->second : nullptr;
}

void VyrmDico::holdPseudoTermMerges() { holdingPseudoTerms_ = true; }

// The held terms are sorted by surface so that the merge order does not depend on which thread
// registered a form first: "beta" held before "alpha" is still merged after it. The list is
// emptied by the exchange, so a second release merges nothing again.
void VyrmDico::releasePseudoTermMerges() {
    holdingPseudoTerms_ = false;
    std::vector<VyrmConcept*> held = std::exchange(heldPseudoTerms_, {});
    std::sort(held.begin(), held.end(),
              [](const VyrmConcept* a, const VyrmConcept* b) { return a->getSurface() < b->getSurface(); });
    for (VyrmConcept* term : held) mergePseudoTerm(term);
}

void VyrmDico::startSegment(Document* document) {
    document->closeSegment();
    // fetch_add returns the value before the addition, so the first segment gets number 1. The
    // counter is shared by all documents, and relaxed order is enough because only the uniqueness
    // of the number matters, not the order of other memory writes.
    document->addSegment(segmentCounter_.fetch_add(1, std::memory_order_relaxed) + 1);
}

void VyrmDico::addTermOccurrence(Document* document, VyrmConcept* term) {
    if (document->getCurrentSegment() == nullptr) startSegment(document);
    term->incrementCounter();
    document->addTermOccurrence(term);
}

void VyrmDico::indexRelationHit(Document* document, const std::string& rendering,
                                const std::string& patternName) {
    relations_->countHit(*document, rendering, patternName);
}

int VyrmDico::findOrAddPseudoType(const std::string& name, const IVyrmResource& resource) {
    return pseudoTypes_->findOrAdd(name, resource);
}

// Both arguments are taken over whole and replace the present counts rather than adding to them.
void VyrmDico::restoreCounts(RelationStore::Counts relations, DocumentCounts::KeptTerms keptDocuments) {
    relations_->restoreCounts(std::move(relations));
    documentCounts_.setKept(std::move(keptDocuments));
}

bool VyrmDico::isNonLingEntityType(int typeId) const { return project_->isNonLingEntityType(typeId); }

const char* VyrmDico::normalizeNonLingEntity(const std::string& text, int typeId, std::string& out) const {
    return project_->normalizeNonLingEntity(text, typeId, out);
}

std::optional<ExclusionForms> VyrmDico::getExclusionForms(std::string_view text, LanguageWordSets& wordSets,
                                                          int language) {
    std::string stem;
    wordSets.stemWord(language, text, stem);
    // The whole text is stemmed first, and a text with no stem or no entry under it ends here,
    // before any concept is built.
    if (stem.empty() || !wordSets.hasWordEntry(stem)) return std::nullopt;

    // A temporary on the stack, not made by the factory: it is filed nowhere, and the word views
    // collected below point into it, so it must live until the text is joined.
    VyrmConcept term(*this, 0, std::string(text), kUnknownTypeId);
    ExclusionForms forms;
    // A fuzzy key, but without disambiguation, so the exclusion list is not consulted while forms
    // for it are being worked out.
    term.computeSortedKey(forms.key, true, false);
    std::map<std::string, std::string_view> wordsByStem;
    for (const VyrmWord& word : term.getWordsList()) {
        word.computeNormalizedForm(*this, stem, false, "", 0);
        // The map orders the words by stem and keeps the first word of each stem. Words with stems
        // "b", "a", "b" thus yield two entries, the word of "a" first. Words without a stem are
        // dropped.
        if (!stem.empty()) wordsByStem.emplace(stem, word.getForm());
    }
    for (const auto& entry : wordsByStem)
        forms.orderedWordsText.append(forms.orderedWordsText.empty() ? "" : " ").append(entry.second);
    LanguageWordSets::foldSpelling(language, forms.orderedWordsText);
    return forms;
}

IVyrmConceptIterator* VyrmDico::createConceptIterator(bool withType5) {
    return createConceptIterator(withType5 ? kSelectTermsAndExcluded : kSelectTerms, false);
}

IVyrmConceptIterator* VyrmDico::createConceptIterator(MatchSelection selection, bool reverse) {
    return new VyrmConceptIteratorImp(
        reverse ? termMatcher_.createReverseIterator(selection) : termMatcher_.createIterator(selection),
        false);
}

IVyrmConceptIterator* VyrmDico::createLeadTermsIterator() {
    return new VyrmConceptIteratorImp(termMatcher_.createIterator(kSelectTerms), true);
}

IVyrmConceptIterator* VyrmDico::createLeadTermsReverseIterator() {
    return new VyrmConceptIteratorImp(termMatcher_.createReverseIterator(kSelectTerms), true);
}

IVyrmIndexedRelationsIterator* VyrmDico::createIndexedRelationsIterator() {
    return new SequenceIterator<IVyrmIndexedRelationsIterator, VyrmIndexedRelation>(
        relations_->getRelations());
}

// Copies the pointers in form order, so pseudo terms registered while the iterator is in use do
// not appear in it.
IVyrmPseudoTermsIterator* VyrmDico::createPseudoTermsIterator() {
    std::vector<VyrmConcept*> terms;
    for (const auto& [form, term] : pseudoTerms_) terms.push_back(term);
    return new SequenceIterator<IVyrmPseudoTermsIterator, VyrmConcept>(std::move(terms));
}

IVyrmPseudoTypesIterator* VyrmDico::createPseudoTypesIterator() { return pseudoTypes_->createIterator(); }

// The trie is walked to its end before anything is returned, so callers such as clearCounters()
// work on a list of their own and not on a live iterator.
std::vector<VyrmConcept*> VyrmDico::getConcepts(MatchSelection selection) const {
    std::vector<VyrmConcept*> terms;
    for (const auto elements = termMatcher_.createIterator(selection); elements->hasMore();) {
        terms.push_back(static_cast<VyrmConcept*>(elements->next()));
    }
    return terms;
}

}  // namespace OVEX
