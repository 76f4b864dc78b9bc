#pragma once

#include <memory>

#include "Extractor/textlink/SentencePatterns.h"
#include "support/ProjectStandIn.h"

namespace OVEX::test {

/// What gives a stand-in project's dictionaries the text-link patterns of the engine. A test that uses it
/// links vyrm_textlink.
inline ProjectStandIn::MakePatterns textLinkPatterns() {
    return [] { return std::make_unique<TlaSentencePatterns>(); };
}

}  // namespace OVEX::test
