#pragma once

#include "tools/extract/Results.h"
#include "vyrcore/IVyrMine.h"

namespace OVEX::tools {

/// Adds concepts.tsv and relations.tsv to the results, from an engine that has indexed its documents.
void writeTables(IVyrMine& engine, Results& results);

}  // namespace OVEX::tools
