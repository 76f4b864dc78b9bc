#pragma once

#include <cstdint>
#include <string>

#include "plexaml/Object.h"

namespace OVEX {

/// A word or phrase, extracted from documents or listed in a resource.
class OVEX_API Term_ : public RefObject_, public Serializable_ {
public:
    Term_() : RefObject_(OBJ_TERM) {}
    Term_(const std::string& form, std::int16_t inflect, TypeAnchor anchor, int occurrences, int leadTerm,
          int senseNumber, int id)
        : RefObject_(OBJ_TERM, id),
          form_(form),
          inflect_(inflect),
          anchor_(anchor),
          occurrences_(occurrences),
          documents_(0),
          leadTerm_(leadTerm),
          senseNumber_(senseNumber) {}
    Term_(const std::string& form, int occurrences, int leadTerm, int senseNumber, int id)
        : Term_(form, kNoInflection, TypeAnchor::NONE, occurrences, leadTerm, senseNumber, id) {}

    std::string& getForm() { return form_; }
    const std::string& getForm() const { return form_; }
    void setForm(const std::string& form) { form_ = form; }
    /// The parts of speech.
    std::string& getPoses() { return poses_; }
    const std::string& getPoses() const { return poses_; }
    void setPoses(const std::string& poses) { poses_ = poses; }
    std::int16_t getInflect() const { return inflect_; }
    void setInflect(std::int16_t inflect) { inflect_ = inflect; }
    TypeAnchor getAnchor() const { return anchor_; }
    void setAnchor(TypeAnchor anchor) { anchor_ = anchor; }
    /// The id of the term's type. The reader takes it from the enclosing group.
    int getType() const { return type_; }
    void setType(int type) { type_ = type; }
    int getOccurrences() const { return occurrences_; }
    void setOccurrences(int occurrences) { occurrences_ = occurrences; }
    int getDocuments() const { return documents_; }
    void setDocuments(int documents) { documents_ = documents; }
    /// The id of the term under which this one is grouped.
    int getLeadTerm() const { return leadTerm_; }
    void setLeadTerm(int leadTerm) { leadTerm_ = leadTerm; }
    int getSenseNumber() const { return senseNumber_; }
    void setSenseNumber(int senseNumber) { senseNumber_ = senseNumber; }
    int getGlobalOccurrences() const { return globalOccurrences_; }
    void setGlobalOccurrences(int globalOccurrences) { globalOccurrences_ = globalOccurrences; }
    int getGlobalDocuments() const { return globalDocuments_; }
    void setGlobalDocuments(int globalDocuments) { globalDocuments_ = globalDocuments; }
    bool getUsed() const { return used_; }
    void setUsed(bool used) { used_ = used; }
    bool getIdx() const { return idx_; }
    void setIdx(bool idx) { idx_ = idx; }
    /// Cleared once the term is orphaned: no longer extracted.
    bool getXtr() const { return xtr_; }
    void setXtr(bool xtr) { xtr_ = xtr; }

    int isPseudoTerm() const { return isPseudoTerm_ ? 1 : 0; }
    void setIsPseudoTerm(bool isPseudoTerm) { isPseudoTerm_ = isPseudoTerm; }

    /// Takes the other's four counts, and becomes used if the other is.
    void merge(boost::shared_ptr<Term_> other);

    void toXML(std::ostream& os, void* context) override;

private:
    std::string form_;
    std::string poses_;
    std::int16_t inflect_ = kNoInflection;
    TypeAnchor anchor_ = TypeAnchor::NONE;
    int type_ = kNoId;
    int occurrences_ = 1;
    int documents_ = 1;
    int leadTerm_ = kNoId;
    int senseNumber_ = 1;
    int globalOccurrences_ = 1;
    int globalDocuments_ = 1;
    bool used_ = false;
    bool idx_ = true;
    bool xtr_ = true;
    bool isPseudoTerm_ = false;
};

}  // namespace OVEX
