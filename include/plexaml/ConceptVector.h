#pragma once

#include <cstdint>
#include <vector>

#include "plexaml/Object.h"

namespace OVEX {

/// A relation between concepts.
class OVEX_API ConceptVector_ : public RefObject_, public Serializable_ {
public:
    ConceptVector_() : RefObject_(OBJ_CONCEPT_VECTOR) {}
    ConceptVector_(int arity, int documents, int id, int value)
        : RefObject_(OBJ_CONCEPT_VECTOR, id),
          arity_(static_cast<std::int16_t>(arity)),
          occurrences_(-1),
          documents_(documents),
          value_(value) {}

    /// Only the low 16 bits are kept.
    int getArity() const { return arity_; }
    void setArity(int arity) { arity_ = static_cast<std::int16_t>(arity); }
    int getOccurrences() const { return occurrences_; }
    void setOccurrences(int occurrences) { occurrences_ = occurrences; }
    int getDocuments() const { return documents_; }
    void setDocuments(int documents) { documents_ = documents; }
    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }

    void toXML(std::ostream& os, void* context) override;

    std::vector<int> conceptIds;

private:
    std::int16_t arity_ = 0;
    int occurrences_ = 1;
    int documents_ = 1;
    int value_ = 0;
};

}  // namespace OVEX
