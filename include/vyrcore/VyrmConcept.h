#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Export.h"
#include "vyrcore/MatchedElem.h"
#include "vyrcore/SharedValue.h"
#include "vyrcore/TypeIds.h"
#include "vyrcore/VyrmWord.h"

namespace OVEX {

class IVyrmConceptIterator;
class VyrmConceptFactory;
class VyrmDico;

/// A term that the engine knows: its surface, type and counters, and its place in a group.
///
/// The type and the counters may be read and changed by several threads at once. Everything else
/// belongs to one thread at a time, the operations that fill the cached word list included.
/// Word counts, normal forms and keys need a dictionary and throw std::logic_error without one.
class OVEX_API VyrmConcept : public MatchedElem {
public:
    VyrmConcept() = default;
    VyrmConcept(VyrmDico& dico, unsigned id, const std::string& surface, int typeId);
    /// A concept outside any dictionary, with id 0.
    VyrmConcept(const std::string& surface, int typeId, bool inflected, MATCH_TYPE kind);

    /// Makes this a term of the dictionary; counters, flags and the group stay as they are.
    void init(VyrmDico& dico, unsigned id, const std::string& surface, int typeId);

    const char* getForm() const override { return surface_.c_str(); }
    const char* getPreferedSurface() const { return surface_.c_str(); }
    const std::string& getSurface() const { return surface_; }
    /// The concept is still found under the form it was stored with, and keeps its word list.
    void setSurface(const std::string& surface);
    int getLength() const { return static_cast<int>(surface_.size()); }
    int getId() const { return id_; }

    bool isForcedTerm() const { return forced_; }
    void setForcedTerm(bool forced) { forced_ = forced; }
    bool isInflectedTerm() const { return inflected_; }
    void setInflectedTerm(bool inflected) { inflected_ = inflected; }
    /// Whether a synonym rule replaced the whole term, which protects its lead term.
    bool isFullySubstitued() const { return fullySubstituted_; }
    void setIsFullySubstitued(bool substituted = true) { fullySubstituted_ = substituted; }

    // Type

    int getTypeId() const { return typeId_.get(); }
    void setTypeId(int typeId) { typeId_.set(typeId); }
    const char* getTypeName() const;
    const char* getTypeCode() const;
    bool isNonLingEntity() const;
    /// The normal form of a date, an amount or the like; empty when there is none. Returns out's text.
    const char* getNonLingNormalizedForm(std::string& out) const;

    // Counters

    /// Occurrences in all documents.
    int getXtrCounter() const { return xtrCounter_.get(); }
    void setXtrCounter(int count) { xtrCounter_.set(count); }
    void incrementCounter() { xtrCounter_.add(1); }
    int incrementCounter(unsigned /*documentNumber*/) { return xtrCounter_.add(1); }
    int incrementCounterWithoutGrpDoc(unsigned documentNumber) { return incrementCounter(documentNumber); }
    int incrementXtrCounter(int count) { return xtrCounter_.add(count); }
    /// Occurrences of this term and of the terms attached to it.
    int getIdxGroupedCounter() const;
    int getXtrGroupedCounter() const { return getIdxGroupedCounter(); }
    /// Sets the occurrences back to 0.
    void clear() { xtrCounter_.set(0); }

    int getDocumentCounter() const { return documentCounter_.get(); }
    void setDocumentCounter(int count) { documentCounter_.set(count); }
    std::uint64_t getDocumentGroupedCounter() const {
        return static_cast<std::uint64_t>(documentGroupedCounter_.get());
    }
    void setDocumentGroupedCounter(int count) { documentGroupedCounter_.set(count); }
    /// Counts the document, for the term and for its group, unless it is the one counted last
    /// (at first, document 0). Threads that interleave documents call it once per document.
    void incrementDocCounter(unsigned documentNumber);
    /// The same for the group alone.
    void incrementGrpDocCounter(unsigned documentNumber);
    /// Sets both document counters back to 0, so that every document can be counted again.
    void clearDocumentCounters() {
        documentCounter_ = documentGroupedCounter_ = 0;
        lastDocument_ = lastGroupedDocument_ = 0U;
    }

    // Group

    /// Makes the end of `lead`'s chain this concept's lead term; a concept of unknown type takes
    /// its type. Nothing changes when the two have different known types (unless `ignoreTypes`),
    /// when only the lead is a weight or measure, or when a synonym rule chose the present lead
    /// term (unless `force`). A concept leads when it is given itself.
    void setLeadTerm(VyrmConcept* lead, bool force, bool ignoreTypes);
    /// The next concept of the chain: this one when it leads, null when it has no lead term.
    VyrmConcept* getTermLeader() const { return lead_; }
    bool isTermLeader() const { return lead_ == this; }
    /// The surface of the concept that ends the chain, or null when none leads it.
    const char* getLeadTerm() const;
    /// The id of the concept that ends the chain, or 0 when none leads it.
    int getLeadTermId() const;

    void addAttachedTerm(VyrmConcept* term) { attached_.push_back(term); }
    void clearAttachedTerms() { attached_.clear(); }
    bool isAttachedTerm(const VyrmConcept* term) const;
    /// The caller deletes the iterator.
    IVyrmConceptIterator* getAttachedTerms() const;
    /// Forgets the lead term and the attached terms.
    void clearGrouping();

    // Words

    /// Appends the words of the surface. Blanks always split it; apostrophes or else slashes do;
    /// dates keep their hyphens and slashes. Every separator but the blank is a word of its own.
    void createWordsList(std::vector<VyrmWord>& out, bool splitApostrophes, bool keepBlanks,
                         bool splitHyphens) const;
    /// The words between blanks, hyphens and slashes, cut on first use.
    std::vector<VyrmWord>& getWordsList();
    /// The number of words that have a stem.
    unsigned getNbWords();
    /// The number of words other than hyphens and slashes.
    unsigned getNbTokens();
    bool isSingle() { return getNbWords() == 1; }
    /// Whether the surface holds a letter from b to y, in either case.
    bool isAlpha() const;
    /// The stems joined by blanks. Returns out's text.
    const char* getNormalizedForm(std::string& out);
    /// The length of the words' normal forms joined by blanks.
    int getNormalizedLength();

    // Keys: concepts that belong in one group get equal keys.

    /// The sorted key of a short alphabetic term, else the plain key.
    std::string getKey(bool fuzzy);
    /// Appends the keys of the words in text order.
    void computeKey(std::string& key, bool fuzzy, bool disambiguate);
    /// Appends the keys of the words in the order of their normal forms.
    void computeSortedKey(std::string& key, bool fuzzy, bool disambiguate);
    /// The key of the words glued into one. Returns whether some word has an empty key, in which
    /// case `dropEmptyWords` gives another result.
    bool computeStickedKey(std::string& key, bool fuzzy, bool dropEmptyWords, bool typedNormalization);

private:
    friend class VyrmConceptFactory;  // fetches what a concept owns on the heap before it frees it
    friend class TermKeys;            // has the words' normal forms at hand for the length

    /// The length of the words' normal forms joined by blanks, from the normal forms.
    int getNormalizedLength(const std::vector<std::string>& normalForms);

    VyrmDico& dictionary() const;
    const VyrmConcept* findLeader() const;

    SharedValue<int> typeId_{kNoTypeId};
    int id_ = 0;
    std::string surface_;
    VyrmDico* dico_ = nullptr;
    VyrmConcept* lead_ = nullptr;
    std::vector<VyrmConcept*> attached_;
    std::vector<VyrmWord> words_;
    int normalizedLength_ = 0;
    bool forced_ = false;
    bool inflected_ = false;
    bool fullySubstituted_ = false;

    SharedValue<int> xtrCounter_;
    SharedValue<int> documentCounter_;
    SharedValue<int> documentGroupedCounter_;
    SharedValue<unsigned> lastDocument_;
    SharedValue<unsigned> lastGroupedDocument_;
};

}  // namespace OVEX
