#pragma once

#include <map>
#include <string>
#include <vector>

#include "Extractor/vyrmResource/ResourceRecords.h"
#include "Extractor/vyrmResource/VyrmResourceType.h"
#include "common/eLang.h"

namespace OVEX {

class NativeDirectory;

/// The file that holds the keys of structured text.
inline constexpr char kKeysFile[] = "mvoxa.txt";

/// A type whose term lists are the files `fileBase`.kw and `fileBase`.add.
class VyrmNativeResourceType final : public VyrmResourceType {
public:
    VyrmNativeResourceType(TypeDescription description, std::string fileBase,
                           const NativeDirectory& directory);

    void getKeywordTerms(std::vector<VyrmResourceTypeTerm>& terms) const override;
    void getAddedTerms(std::vector<VyrmResourceTypeTerm>& terms) const override;

private:
    std::vector<VyrmResourceTypeTerm> readTerms(const char* extension, TypeAnchor anchor) const;

    std::string fileBase_;
    const NativeDirectory* directory_;
};

/// The types that a native directory defines for one language: the user's, one for each non-linguistic
/// entity, the predefined ones and, for structured text, those that its keys name.
class NativeTypes {
public:
    NativeTypes(const NativeDirectory& directory, eLang language);

    const SharedRecords<VyrmNativeResourceType>& types() const { return types_; }
    const SharedRecords<VyrmResourceNonLingEntity>& entities() const { return entities_; }

    /// In the order of types().
    std::vector<int> findTypeIdsByCode(const std::string& code) const;

    /// The lines of globalcat.txt that end in the code of a type.
    std::vector<VyrmResourceForcedTypeTerm> readForcedTerms() const;

private:
    const NativeDirectory& directory_;
    SharedRecords<VyrmResourceNonLingEntity> entities_;
    SharedRecords<VyrmNativeResourceType> types_;
    std::map<std::string, std::vector<int>> idsByCode_;
};

}  // namespace OVEX
