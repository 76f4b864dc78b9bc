#pragma once

#include "Extractor/vyrmResource/VyrmResourceType.h"

namespace OVEX {

class VyrmPlexaMLResource;

/// A type whose terms are the model's TYPE_TERM groups of its id. A term's anchor decides whether it is
/// a keyword, an added term or both.
class VyrmPlexaMLResourceType final : public VyrmResourceType {
public:
    VyrmPlexaMLResourceType(TypeDescription description, const VyrmPlexaMLResource& resource)
        : VyrmResourceType(std::move(description)), resource_(&resource) {}

    void getKeywordTerms(std::vector<VyrmResourceTypeTerm>& terms) const override;
    void getAddedTerms(std::vector<VyrmResourceTypeTerm>& terms) const override;

private:
    std::vector<VyrmResourceTypeTerm> getTypeTerms(bool (*wanted)(TypeAnchor)) const;

    const VyrmPlexaMLResource* resource_;
};

}  // namespace OVEX
