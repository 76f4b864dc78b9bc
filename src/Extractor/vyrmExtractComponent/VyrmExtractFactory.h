#pragma once

#include <memory>

#include "Extractor/vyrmExtractComponent/VyrmExtractImp0.h"

namespace OVEX {

class VyrmExtractFactory {
public:
    /// The dictionary must outlive the driver.
    static std::unique_ptr<VyrmExtractImp0> createVyrmExtract(VyrmDico& dico) {
        return std::make_unique<VyrmExtractImp0>(dico);
    }
};

}  // namespace OVEX
