/*
 * Keeps the record of one class of terms as texts, an inflection value, an anchor, two counts and
 * two flags; the setters store values unchecked. TypeContainer_ holds such types and pairs them by
 * name when it merges. Since merge() here can change the id but takes no map, the container
 * records the change, and TextService_ renumbers its groups from that record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "plexaml/Object.h"

namespace OVEX {

/// A class of terms, such as Person or Location.
class OVEX_API Type_ : public RefObject_, public Serializable_, public Name_ {
public:
    Type_() : RefObject_(OBJ_TYPE) {}
    // Poses, counts and flags are not parameters, so they keep the defaults below until set.
    Type_(const std::string& name, const std::string& code, const std::string& color, std::int16_t inflect,
          TypeAnchor anchor, int id)
        : RefObject_(OBJ_TYPE, id),
          Name_(name),
          code_(code),
          color_(color),
          inflect_(inflect),
          anchor_(anchor) {}

    // Gives write access in place, so the code can change without setCode(); the reference must
    // not outlive the type.
    std::string& getCode() { return code_; }
    const std::string& getCode() const { return code_; }
    void setCode(const std::string& code) { code_ = code; }
    std::string& getColor() { return color_; }
    const std::string& getColor() const { return color_; }
    void setColor(const std::string& color) { color_ = color; }
    std::string& getPoses() { return poses_; }
    const std::string& getPoses() const { return poses_; }
    void setPoses(const std::string& poses) { poses_ = poses; }
    std::int16_t getInflect() const { return inflect_; }
    void setInflect(std::int16_t inflect) { inflect_ = inflect; }
    TypeAnchor getAnchor() const { return anchor_; }
    void setAnchor(TypeAnchor anchor) { anchor_ = anchor; }
    int getOccurrences() const { return occurrences_; }
    void setOccurrences(int occurrences) { occurrences_ = occurrences; }
    int getDocuments() const { return documents_; }
    void setDocuments(int documents) { documents_ = documents; }
    bool getUsed() const { return used_; }
    void setUsed(bool used) { used_ = used; }
    bool getXtr() const { return xtr_; }
    void setXtr(bool xtr) { xtr_ = xtr; }

    /// Takes everything but the flags from the other, its id included, and becomes used if the other is.
    void merge(boost::shared_ptr<Type_> other);

    void toXML(std::ostream& os, void* context) override;

private:
    std::string code_;
    std::string color_;
    std::string poses_;
    std::int16_t inflect_ = kNoInflection;
    TypeAnchor anchor_ = TypeAnchor::NONE;
    // Starts at 1, not 0, so 1 may mean that nothing was set.
    int occurrences_ = 1;
    int documents_ = 1;
    bool used_ = false;
    // Starts true, unlike used_, and a merge keeps this type's own value.
    bool xtr_ = true;
};

}  // namespace OVEX
