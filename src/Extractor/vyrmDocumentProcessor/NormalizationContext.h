#pragma once

#include <string>

namespace xt {
class CAbbreviationManager;
class CNormalizationManager;
}  // namespace xt

namespace OVEX {

/// What decides where a token ends. The managers are the project's.
struct NormalizationContext {
    int language = 0;
    std::string name;
    xt::CAbbreviationManager* abbreviationManager = nullptr;
    /// Null when the resource has normalization off.
    xt::CNormalizationManager* normalizationManager = nullptr;
    bool normalization = false;
    /// The name of the default encoding.
    std::string encoding;
};

}  // namespace OVEX
