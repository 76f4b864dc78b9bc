#pragma once

#include "plexaml/LocalRefObject.h"
#include "plexaml/Object.h"

namespace OVEX {

/// Says that a segment or a run matched an object, normally a category.
class OVEX_API Match_ : public Object_, public Serializable_ {
public:
    Match_() : Object_(OBJ_MATCH) {}
    explicit Match_(int matchedId) : Object_(OBJ_MATCH), matchedId_(matchedId) {}
    Match_(int confidence, int matchedId, ObjectType matchType, BoolQualifier boolQualifier)
        : Object_(OBJ_MATCH),
          confidence_(confidence),
          matchedId_(matchedId),
          matchType_(matchType),
          boolQualifier_(boolQualifier) {}

    int getConfidence() const { return confidence_; }
    void setConfidence(int confidence) { confidence_ = confidence; }
    int getMatchedId() const { return matchedId_; }
    void setMatchedId(int matchedId) { matchedId_ = matchedId; }
    ObjectType getMatchType() const { return matchType_; }
    void setMatchType(ObjectType matchType) { matchType_ = matchType; }
    BoolQualifier getBoolQualifier() const { return boolQualifier_; }
    void setBoolQualifier(BoolQualifier boolQualifier) { boolQualifier_ = boolQualifier; }
    bool getMatchesElemDescription() const { return matchesElemDescription_; }
    void setMatchesElemDescription(bool matchesElemDescription) {
        matchesElemDescription_ = matchesElemDescription;
    }

    void toXML(std::ostream& os, void* context) override;

    SharedList<LocalRefObject_> refs;  ///< The objects that made the match.

private:
    int confidence_ = 0;
    int matchedId_ = kNoId;
    ObjectType matchType_ = OBJ_CATEGORY;
    BoolQualifier boolQualifier_ = BoolQualifier::NONE;
    bool matchesElemDescription_ = false;
};

}  // namespace OVEX
