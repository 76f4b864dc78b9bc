#pragma once

#include <map>
#include <memory>
#include <string>

#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizer.h"

namespace OVEX {

class IVyrmResource;

/// One normalizer for each kind of entity that has a normal form. Serves one thread at a time.
class NonLingEntityNormalizers {
public:
    /// The resource must outlive the set.
    explicit NonLingEntityNormalizers(const IVyrmResource& resource);
    NonLingEntityNormalizers(const NonLingEntityNormalizers&) = delete;
    NonLingEntityNormalizers& operator=(const NonLingEntityNormalizers&) = delete;

    /// The set's own normalizer for the entity of exactly that name, or null.
    NonLingEntityNormalizer* getNormalizer(const std::string& name) const;

    DigitNormalizer& getDigitNormalizer() const { return *digits_; }
    const IVyrmResource& getResource() const { return resource_; }

private:
    template <class Normalizer>
    Normalizer* add(const std::string& name);

    const IVyrmResource& resource_;
    std::map<std::string, std::unique_ptr<NonLingEntityNormalizer>> normalizers_;
    DigitNormalizer* digits_;
};

}  // namespace OVEX
