#pragma once

#include "plexaml/Object.h"

namespace OVEX {

/// Says which term, concept, type, relation or document occurs in a segment or a match, and how often.
/// Its kind and its id are those of the object that it refers to.
class OVEX_API LocalRefObject_ : public RefObject_, public Serializable_ {
public:
    LocalRefObject_() : RefObject_(OBJ_TERM) {}
    LocalRefObject_(ObjectType kind, int id, int localOccurrences)
        : RefObject_(kind, id), localOccurrences_(localOccurrences) {}

    int getLocalOccurrences() const { return localOccurrences_; }
    void setLocalOccurrences(int localOccurrences) { localOccurrences_ = localOccurrences; }
    int getWeight() const { return weight_; }
    void setWeight(int weight) { weight_ = weight; }
    /// The caller's own bookkeeping: not owned, not read and not written to XML.
    void* getUserData() const { return userData_; }
    void setUserData(void* userData) { userData_ = userData; }

    void incrementLocalOccurrences(int count) { localOccurrences_ += count; }
    void mutate(ObjectType kind) { setObjectType(kind); }

    void toXML(std::ostream& os, void* context) override;

private:
    int localOccurrences_ = 1;
    int weight_ = kFullWeight;
    void* userData_ = nullptr;
};

}  // namespace OVEX
