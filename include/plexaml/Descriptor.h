#pragma once

#include <string>

#include "plexaml/Object.h"

namespace OVEX {

/// An operand of a rule: a term, concept, type or cluster given by kind and id, or a substring.
class OVEX_API Descriptor_ : public Object_, public Serializable_ {
public:
    Descriptor_() : Object_(OBJ_DESCRIPTOR) {}
    Descriptor_(BoolStat boolStat, int occurrences, int weight, bool unique, bool locked,
                ObjectType refObjectType, int refObjectID, WildcardPos aStar, WildcardPos wStar,
                bool selected)
        : Object_(OBJ_DESCRIPTOR),
          boolStat_(boolStat),
          occurrences_(occurrences),
          weight_(weight),
          unique_(unique),
          locked_(locked),
          refObjectType_(refObjectType),
          refObjectID_(refObjectID),
          aStar_(aStar),
          wStar_(wStar),
          selected_(selected) {}

    BoolStat getBoolStat() const { return boolStat_; }
    void setBoolStat(BoolStat boolStat) { boolStat_ = boolStat; }
    int getOccurrences() const { return occurrences_; }
    void setOccurrences(int occurrences) { occurrences_ = occurrences; }
    int getWeight() const { return weight_; }
    void setWeight(int weight) { weight_ = weight; }
    bool getUnique() const { return unique_; }
    void setUnique(bool unique) { unique_ = unique; }
    bool getLocked() const { return locked_; }
    void setLocked(bool locked) { locked_ = locked; }
    ObjectType getRefObjectType() const { return refObjectType_; }
    void setRefObjectType(ObjectType refObjectType) { refObjectType_ = refObjectType; }
    int getRefObjectID() const { return refObjectID_; }
    void setRefObjectID(int refObjectID) { refObjectID_ = refObjectID; }
    /// What an operand of reference kind OBJ_SUBSTRING looks for.
    std::string& getSubstring() { return substring_; }
    const std::string& getSubstring() const { return substring_; }
    void setSubstring(const std::string& substring) { substring_ = substring; }
    WildcardPos getAStar() const { return aStar_; }
    void setAStar(WildcardPos aStar) { aStar_ = aStar; }
    WildcardPos getWStar() const { return wStar_; }
    void setWStar(WildcardPos wStar) { wStar_ = wStar; }
    bool getSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }

    void toXML(std::ostream& os, void* context) override;

private:
    BoolStat boolStat_ = BoolStat::NONE;
    int occurrences_ = 1;
    int weight_ = kFullWeight;
    bool unique_ = false;
    bool locked_ = false;
    ObjectType refObjectType_ = OBJ_CONCEPT;
    int refObjectID_ = 0;
    std::string substring_;
    WildcardPos aStar_ = WildcardPos::NONE;
    WildcardPos wStar_ = WildcardPos::NONE;
    bool selected_ = false;
};

}  // namespace OVEX
