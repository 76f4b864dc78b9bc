/*
 * Builds the fixed table from entity names to normalizers and looks them up in it. Each normalizer
 * gets a reference to this set, through which it reaches the resource and the number reader.
 */
#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizers.h"

#include <utility>

#include "Extractor/vyrmDocumentProcessor/entities/DateNormalizer.h"
#include "Extractor/vyrmDocumentProcessor/entities/DigitNormalizer.h"
#include "Extractor/vyrmDocumentProcessor/entities/IdentifierNormalizers.h"
#include "Extractor/vyrmDocumentProcessor/entities/QuantityNormalizers.h"
#include "Extractor/vyrmDocumentProcessor/entities/TimeNormalizer.h"

namespace OVEX {

template <class Normalizer>
Normalizer* NonLingEntityNormalizers::add(const std::string& name) {
    auto owned = std::make_unique<Normalizer>(*this, name);
    Normalizer* normalizer = owned.get();
    // The first entry of a name stays, and a second one would be destroyed, leaving the returned
    // pointer dangling; so names must differ.
    normalizers_.emplace(name, std::move(owned));
    return normalizer;
}

// `digits_` is declared after `normalizers_`, so the map already exists when add() runs here.
NonLingEntityNormalizers::NonLingEntityNormalizers(const IVyrmResource& resource)
    : resource_(resource), digits_(add<DigitNormalizer>("Digit")) {
    add<URLNormalizer>("url");
    add<PhoneNumberNormalizer>("PhoneNumber");
    add<SocialSecurityDigitNormalizer>("SocialSecurityNumber");
    add<CurrencyNormalizer>("Currency");
    add<PercentNormalizer>("Percent");
    add<DelayNormalizer>("Delay");
    add<DelayNormalizer>("Period");
    add<WeightMeasureNormalizer>("Weights-Measures");
    add<DateNormalizer>("Date");
    add<TimeNormalizer>("Time");
    add<UnitNormalizer>("Units");
}

// Case counts: "url" is found, "URL" is not.
NonLingEntityNormalizer* NonLingEntityNormalizers::getNormalizer(const std::string& name) const {
    const auto found = normalizers_.find(name);
    return found == normalizers_.end() ? nullptr : found->second.get();
}

}  // namespace OVEX
