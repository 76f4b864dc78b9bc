#pragma once

#include <string>
#include <vector>

#include "plexaml/Object.h"

namespace OVEX {

/// A named set of terms.
class OVEX_API Concept_ : public RefObject_, public Serializable_, public Name_ {
public:
    Concept_() : RefObject_(OBJ_CONCEPT) {}
    Concept_(const std::string& name, int occurrences, int id)
        : RefObject_(OBJ_CONCEPT, id), Name_(name), occurrences_(occurrences), documents_(0) {}

    int getOccurrences() const { return occurrences_; }
    void setOccurrences(int occurrences) { occurrences_ = occurrences; }
    int getDocuments() const { return documents_; }
    void setDocuments(int documents) { documents_ = documents; }

    void toXML(std::ostream& os, void* context) override;

    std::vector<int> termIds;
    std::vector<int> senseNumbers;  ///< One for each term.

private:
    int occurrences_ = 1;
    int documents_ = 1;
};

}  // namespace OVEX
