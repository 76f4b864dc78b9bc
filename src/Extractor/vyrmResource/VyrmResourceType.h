#pragma once

#include <string>
#include <utility>
#include <vector>

#include "vyrcore/IVyrmResourceItems.h"

namespace OVEX {

/// The code of the first predefined type, which a lookup also answers for a type that it does not know.
inline constexpr char kUnknownTypeCode[] = "U";

struct TypeDescription {
    int id = kNoTypeId;
    std::string name{};
    std::string code{};
    std::string color{};
    std::string poses{};
    bool isNonLing = false;
    bool isUserDefined = false;
    bool hasTerms = false;
    int inflect = 0;
    TypeAnchor anchor = TypeAnchor::A;
};

/// A type without its term lists, which each kind of resource finds in its own way.
class VyrmResourceType : public IVyrmResourceType {
public:
    explicit VyrmResourceType(TypeDescription description) : description_(std::move(description)) {}

    int getId() const override { return description_.id; }
    const std::string& getName() const override { return description_.name; }
    const std::string& getCode() const override { return description_.code; }
    const std::string& getColor() const override { return description_.color; }
    const std::string& getPoses() const override { return description_.poses; }
    bool isNonLing() const override { return description_.isNonLing; }
    bool isUserDefined() const override { return description_.isUserDefined; }
    bool hasTerms() const override { return description_.hasTerms; }
    int getInflect() const override { return description_.inflect; }
    TypeAnchor getAnchor() const override { return description_.anchor; }

private:
    TypeDescription description_;
};

/// The types that the keys of structured text name and that are not among `known`, without ids. A
/// reference of one character is a code, and the name as well; a longer one is a name.
std::vector<TypeDescription> findKeyTypes(const std::vector<std::string>& keys,
                                          const std::vector<TypeDescription>& known);

}  // namespace OVEX
