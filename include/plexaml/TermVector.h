/*
 * Holds a relation as a list of term ids with its counts, referring to terms by number and not by
 * pointer.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "plexaml/Object.h"

namespace OVEX {

/// A relation between terms.
class OVEX_API TermVector_ : public RefObject_, public Serializable_ {
public:
    TermVector_() : RefObject_(OBJ_TERM_VECTOR) {}
    // The document count stays at its default of 1, whatever number of occurrences is passed.
    TermVector_(int arity, int occurrences, int id)
        : RefObject_(OBJ_TERM_VECTOR, id),
          arity_(static_cast<std::int16_t>(arity)),
          occurrences_(occurrences) {}

    /// Only the low 16 bits are kept.
    int getArity() const { return arity_; }
    // The stored value is signed, so 40000 reads back as -25536.
    void setArity(int arity) { arity_ = static_cast<std::int16_t>(arity); }
    int getOccurrences() const { return occurrences_; }
    void setOccurrences(int occurrences) { occurrences_ = occurrences; }
    int getDocuments() const { return documents_; }
    void setDocuments(int documents) { documents_ = documents; }
    int getValue() const { return value_; }
    void setValue(int value) { value_ = value; }
    bool getUsed() const { return used_; }
    void setUsed(bool used) { used_ = used; }

    /// Becomes used if the other is.
    void merge(boost::shared_ptr<TermVector_> other);

    void toXML(std::ostream& os, void* context) override;

    // Neither this list nor the arity updates the other, so code that adds or removes an id must
    // also call setArity() to keep them equal.
    std::vector<int> termIds;

private:
    std::int16_t arity_ = 0;
    int occurrences_ = 1;
    int documents_ = 1;
    int value_ = 0;
    bool used_ = false;
};

}  // namespace OVEX
