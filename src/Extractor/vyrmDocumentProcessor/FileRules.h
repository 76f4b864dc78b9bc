#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/DocumentMessages.h"
#include "Extractor/vyrmDocumentProcessor/InputItem.h"

namespace OVEX {

class IVyrmResource;

/// Which files a preprocessing pass accepts, by their date, folder, extension and name.
class FileRules {
public:
    /// Without a resource, only the name is checked.
    explicit FileRules(const IVyrmResource* resource);

    DocumentError check(const InputItem& file) const;

private:
    bool isExcluded(std::string_view path) const;
    bool acceptsExtension(std::string_view extension) const;

    std::int64_t dateLimit_ = 0;
    std::vector<std::string> excludedDirs_;
    bool checkExtension_ = false;
    std::vector<std::string> extensions_;  ///< As the resource writes them: ".txt", "$".
};

}  // namespace OVEX
