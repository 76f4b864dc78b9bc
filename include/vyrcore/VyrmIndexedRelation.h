#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/Export.h"

namespace OVEX {

class RelationStore;
class Sentence;
class VyrmDico;

/// One slot of a relation.
struct RelationElement {
    int conceptId;
    int typeId;
    bool pseudo;  ///< the slot's text is not a term, and a pseudo term stands in for it
};

/// A combination of terms that text-link patterns found, with its counts. Read it only while no
/// documents are being analysed.
class OVEX_API VyrmIndexedRelation {
public:
    VyrmIndexedRelation(VyrmDico& dico, int id, const std::string& stringId, const std::string& grpName)
        : dico_(&dico), id_(id), stringId_(stringId), grpName_(grpName) {}

    int getId() const { return id_; }
    /// "tt" followed by the terms, each after an underscore. Blanks become underscores too, so two
    /// relations may show the same text.
    std::string& getStringId() { return stringId_; }
    const std::string& getStringId() const { return stringId_; }
    /// The name of the pattern that found the relation first.
    std::string& getGrpName() { return grpName_; }
    const std::string& getGrpName() const { return grpName_; }

    std::uint64_t getNbOcc() const { return nbOcc_; }
    std::uint64_t getNbDocs() const { return nbDocs_; }
    int getNbSlots() const { return static_cast<int>(els_.size()); }

    /// Counts an occurrence, and a document unless the previous occurrence came from the same one.
    void incrementCounter(int documentNumber);

    /// Counts the pseudo terms among the first `slotCount` (term, type) pairs of a tab-separated
    /// rendering, creating them as needed. The first call also fills the slots.
    void createEls(const std::string& rendering, Sentence*, int documentNumber, std::string&, int slotCount);

    /// Appends the concept id and the type id of each slot.
    void getElsPairs(std::vector<std::pair<int, int>>& out) const;
    /// The same for the slots that hold a pseudo term.
    void getPseudoElsPairs(std::vector<std::pair<int, int>>& out) const;
    /// The concept ids, separated by blanks.
    std::string getElsString() const;
    /// The concept id and the type id of each slot, separated by blanks.
    std::string getElsPairsString() const;

private:
    friend class RelationStore;

    static int getTypeId(VyrmDico& dico, const std::string& typeName);

    std::vector<RelationElement> els_;
    VyrmDico* dico_;
    int id_;
    std::string stringId_;
    std::string grpName_;
    std::uint64_t nbOcc_ = 0;
    std::uint64_t nbDocs_ = 0;
    int lastDoc_ = -1;
};

}  // namespace OVEX
