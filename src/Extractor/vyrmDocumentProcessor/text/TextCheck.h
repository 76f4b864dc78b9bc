#pragma once

#include <string_view>

#include "Extractor/vyrmDocumentProcessor/DocumentMessages.h"

namespace OVEX {

/// Refuses a text that is too short or looks binary and, with `germanFilter`, one that looks German.
DocumentError checkDocumentText(std::string_view text, int minimumLength, bool germanFilter);

}  // namespace OVEX
