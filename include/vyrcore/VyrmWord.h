#pragma once

#include <string>
#include <utility>

#include "common/Export.h"

namespace OVEX {

class VyrmDico;

/// One word of a concept's surface.
class OVEX_API VyrmWord {
public:
    VyrmWord(std::string form, int typeId) : form_(std::move(form)), typeId_(typeId) {}

    const std::string& getForm() const { return form_; }
    /// The type that the concept had when the word was cut from it.
    int getTypeId() const { return typeId_; }

    /// The word's stem or, when `typed`, its normal form for a concept of the given type.
    void computeNormalizedForm(VyrmDico& dico, std::string& out, bool typed, const char* typeName,
                               int typeId) const;

    /// The word's share of a grouping key: its stem or, when `fuzzy`, the fuzzy key of its normal
    /// form. The other arguments describe the concept that holds the word.
    void computeKey(VyrmDico& dico, bool singleWord, int normalizedLength, bool nonLingType, std::string& out,
                    bool fuzzy, bool fuzzyFlag, const char* typeName, int typeId) const;

private:
    std::string form_;
    int typeId_;
};

}  // namespace OVEX
