#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmExtractComponent/store/DocumentCounts.h"
#include "Extractor/vyrmExtractComponent/store/ExtractedConceptsManager.h"
#include "Extractor/vyrmExtractComponent/store/ISentencePatterns.h"
#include "Extractor/vyrmExtractComponent/store/RelationStore.h"
#include "Extractor/vyrmExtractComponent/store/VyrmConceptFactory.h"
#include "Extractor/vyrmExtractComponent/store/matcher/TermMatcher.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "vyrcore/IVyrmExtract.h"

namespace OVEX {

class CTypeSet;
class Document;
class IProjectServices;
class LanguageWordSets;
class PseudoTypeTable;

/// The engine's store: its concepts in a term matcher, the relations, pseudo terms and pseudo types
/// that text-link analysis finds, the compiled patterns and the numbering of segments. Concepts and
/// relations keep their addresses until the dictionary is destroyed.
///
/// While documents are analysed, many threads may use the lookups, assignType() and the operations
/// under "Analysis". Before they start, the pass's context must have built the project's shared
/// components and, in one-pass mode, pseudo-term merges must be held. Everything else needs the
/// dictionary to itself. Its parts are changed through its own operations only. The caller deletes every
/// iterator.
class VyrmDico final : public IVyrmExtract {
public:
    /// The project must have a resource, and must outlive the dictionary.
    explicit VyrmDico(IProjectServices* project);
    ~VyrmDico() override;

    IProjectServices* getProject() const { return project_; }
    const TermMatcher& getTermMatcher() const { return termMatcher_; }
    /// The concepts that extraction meets before they become terms.
    const ExtractedConceptsManager& getExtractedConcepts() const { return extractedConcepts_; }
    const DocumentCounts& getDocumentCounts() const { return documentCounts_; }
    /// The text links reach their side of the patterns through it.
    ISentencePatterns& getSentencePatterns() { return *patterns_; }
    const RelationStore& getRelations() const { return *relations_; }
    const PseudoTypeTable& getPseudoTypes() const { return *pseudoTypes_; }

    // Set-up

    void initialize() override;
    /// Throws CException 1305, in the name of `source`, when the working language is Japanese.
    void refuseJapanese(const char* source, int line = __builtin_LINE()) const;
    /// Compiles each pattern by itself, so that its errors reach the callback. Always true.
    bool compileTlaPatterns();
    /// Drops the patterns and type sets, which come from the resource, and closes the pattern output. The
    /// next initialize() starts afresh.
    void releaseResource();
    /// The sets that assignType() asks, in this order. Either may be null.
    void setTypeSets(std::unique_ptr<CTypeSet> typeSetA, std::unique_ptr<CTypeSet> typeSetB);
    void setTermContainerDepth(std::uint16_t depth) { termMatcher_.setDepth(depth); }
    void setStrictHyphens(bool strict) { termMatcher_.setStrictHyphens(strict); }
    /// Call it before a pass that matches the terms, when no other thread uses them.
    void compactTerms() { termMatcher_.compact(); }
    /// Whether lookups step over the marks that extraction leaves in the text.
    void setSkipMarks(bool skip) { termMatcher_.setSkipMarks(skip); }
    /// Makes room for that many more terms.
    void reserveTerms(std::size_t count) { termMatcher_.reserve(count); }

    // Inputs

    void addDirectory(const std::string& path, const std::string&, bool, ICallback*,
                      bool keepConcepts) override;
    void addDirectory(const std::string& path, ICallback*, bool keepConcepts) override;
    void addInput(const std::string& path, int kind, const void*, bool keepConcepts) override;
    void addInput(const std::string& path, int kind, bool keepConcepts);
    void addDocumentList(const std::string& text, ICallback*, bool keepConcepts, bool flag) override;
    void addDocumentList(const std::string& text, const void*, bool keepConcepts, bool flag) override;
    void addDocumentList(const std::string& text, bool keepConcepts, bool flag);

    // Lookups: the concept of the selected kinds that spans the whole text, or null.

    VyrmConcept* findTermWithSelection(std::string_view text, MatchSelection selection) const;
    VyrmConcept* findTerm(const std::string& text) const override { return findTermOfTypes67(text); }
    VyrmConcept* findTermOfAnyType(std::string_view text) const {
        return findTermWithSelection(text, kSelectAll);
    }
    VyrmConcept* findTermOfType6(std::string_view text) const {
        return findTermWithSelection(text, kSelectPlainTerms);
    }
    VyrmConcept* findTermOfTypes67(std::string_view text) const {
        return findTermWithSelection(text, kSelectTerms);
    }
    VyrmConcept* findTermOfTypes567(std::string_view text) const {
        return findTermWithSelection(text, kSelectTermsAndExcluded);
    }

    // Terms

    /// A new concept of this dictionary, numbered but stored nowhere. Safe to call from many threads.
    VyrmConcept* createConcept(MATCH_TYPE kind, const std::string& form, int typeId,
                               int id = kNextConceptId) {
        return conceptFactory_.create(kind, *this, form, typeId, id);
    }
    /// As ExtractedConceptsManager::find(): the candidate of the form, made when there is none.
    ExtractedConceptsManager::Found findCandidate(std::string_view form, int typeId, int documentNumber) {
        return extractedConcepts_.find(*this, form, typeId, documentNumber);
    }
    /// Forgets the candidates of a pass that failed; they stay allocated. Not while other threads add any.
    void clearCandidates() { extractedConcepts_.clear(); }
    /// The concept of the form, made when there is none; null for an empty form. It takes the type
    /// unless that is missing or "Unknown". A separator is returned as it is.
    VyrmConcept* findOrAddTerm(const std::string& form, int typeId, int id = kNextConceptId);
    /// Stores a concept of this dictionary's factory. Returns the concept that now stands for its
    /// form, which may be an earlier one; null for an empty form.
    VyrmConcept* addConcept(VyrmConcept* term);
    /// Gives a concept without a type the one that the type sets know for it, else "Unknown".
    void assignType(VyrmConcept* term) const;
    /// The type that assignType() gives to that form.
    int findTypeId(std::string_view form) const;
    /// Forgets all terms but the separators. Relations, pseudo terms and pseudo types stay.
    void clearTerms();
    void clearGrouping();
    /// Sets back to 0 what indexing counts: the occurrences and documents of terms and relations.
    void clearIndexCounters();

    // Pseudo terms

    VyrmConcept* addPseudoTerm(const std::string& form, int typeId, int id = kNextConceptId);
    /// Files the concept as the pseudo term of its form, unless there is one. In one-pass mode it
    /// is merged into the terms; otherwise it becomes its own lead term.
    void registerPseudoTerm(VyrmConcept* term);
    /// Stores the concept unless a term has its form; that term then takes its type, if it has a
    /// known one. Returns the stored concept; null for an empty form.
    VyrmConcept* mergePseudoTerm(VyrmConcept* term);
    /// The same for a term whose form TermMatcher::endsPlainly(), given as the term matcher folds it.
    VyrmConcept* mergePseudoTerm(VyrmConcept* term, std::string_view foldedForm);
    /// By its exact form; null when there is none.
    VyrmConcept* findPseudoTerm(const std::string& form) const;
    /// While merges are held, pseudo terms wait outside the trie, which other threads are reading.
    void holdPseudoTermMerges();
    void releasePseudoTermMerges();

    // Analysis

    /// Closes the document's current segment and opens one with a number of its own.
    void startSegment(Document* document);
    /// Counts an occurrence in the concept and in the document's current segment, opening the
    /// first one when needed.
    void addTermOccurrence(Document* document, VyrmConcept* term);
    /// Counts the relation of one rendered hit, unless it is empty or holds an excluded term.
    void indexRelationHit(Document* document, const std::string& rendering, const std::string& patternName);
    /// As RelationStore::countPseudoTerm(), for the relations' own use while a hit is counted.
    VyrmConcept* countRelationPseudoTerm(const std::string& form, int typeId, int documentNumber) {
        return relations_->countPseudoTerm(form, typeId, documentNumber);
    }
    /// As PseudoTypeTable::findOrAdd().
    int findOrAddPseudoType(const std::string& name, const IVyrmResource& resource);

    /// Counts one document in its distinct terms, as DocumentCounts::count(). Safe to call from many threads.
    void countDocument(std::span<VyrmConcept* const> terms, bool keep,
                       std::span<VyrmConcept* const> candidates = {}) {
        documentCounts_.count(terms, keep, candidates);
    }
    /// Ends a pass's counting, as ExtractedConceptsManager::settleCounts().
    void settleCandidateCounts(int threads = 1) { extractedConcepts_.settleCounts(documentCounts_, threads); }
    /// Counts the kept documents anew in the groups as they are now.
    void recountGroupDocuments() { documentCounts_.recountGroups(); }
    /// Puts back what a pass had counted when it began: the relations' counts and the kept documents.
    void restoreCounts(RelationStore::Counts relations, DocumentCounts::KeptTerms keptDocuments);

    // Non-linguistic entities

    bool isNonLingEntityType(int typeId) const;
    const char* normalizeNonLingEntity(const std::string& text, int typeId, std::string& out) const;

    // Fuzzy-grouping exclusions

    /// Nothing when `text` is no known word of the word sets.
    std::optional<ExclusionForms> getExclusionForms(std::string_view text, LanguageWordSets& wordSets,
                                                    int language);

    // Iterators

    IVyrmConceptIterator* createConceptIterator(bool withType5) override;
    /// Terms and pseudo terms.
    IVyrmConceptIterator* createConceptIterator() {
        return createConceptIterator(kSelectTermsAndPseudo, false);
    }
    IVyrmConceptIterator* createConceptIterator(MatchSelection selection, bool reverse);
    IVyrmConceptIterator* createLeadTermsIterator() override;
    IVyrmConceptIterator* createLeadTermsReverseIterator();
    IVyrmIndexedRelationsIterator* createIndexedRelationsIterator() override;
    IVyrmPseudoTermsIterator* createPseudoTermsIterator() override;
    IVyrmPseudoTypesIterator* createPseudoTypesIterator() override;

    /// The selected concepts in form order, as they are now: terms may be added while it is walked.
    std::vector<VyrmConcept*> getConcepts(MatchSelection selection) const;

    void reserved2() override {}
    void* reserved10() override { return nullptr; }
    void* reserved11() override { return nullptr; }
    void* reserved16() override { return nullptr; }

private:
    void addSeparators();
    void clearCounters();

    IProjectServices* project_;
    VyrmConceptFactory conceptFactory_;
    std::vector<VyrmConcept*> separators_;
    TermMatcher termMatcher_;
    ExtractedConceptsManager extractedConcepts_;
    DocumentCounts documentCounts_;
    std::unique_ptr<CTypeSet> typeSetA_;
    std::unique_ptr<CTypeSet> typeSetB_;

    std::map<std::string, VyrmConcept*> pseudoTerms_;
    std::vector<VyrmConcept*> heldPseudoTerms_;
    bool holdingPseudoTerms_ = false;
    std::unique_ptr<PseudoTypeTable> pseudoTypes_;
    std::unique_ptr<RelationStore> relations_;

    std::unique_ptr<ISentencePatterns> patterns_;
    bool initialized_ = false;
    std::atomic<int> segmentCounter_{0};
};

/// The dictionary's terms as the fuzzy-key exclusions ask for them, in the word sets of one language. The
/// dictionary and the word sets must outlive it.
class DicoExclusionTerms final : public IFuzzyExclusionTerms {
public:
    DicoExclusionTerms(VyrmDico& dico, LanguageWordSets& wordSets, int language)
        : dico_(dico), wordSets_(wordSets), language_(language) {}

    std::optional<ExclusionForms> getExclusionForms(std::string_view text) override {
        return dico_.getExclusionForms(text, wordSets_, language_);
    }

private:
    VyrmDico& dico_;
    LanguageWordSets& wordSets_;
    int language_;
};

}  // namespace OVEX
