#pragma once

#include "plexaml/Index.h"
#include "rulegrader/IScoredDocument.h"

namespace OVEX {

/// Walks `documents` to their end, and records them as files, documents, segments and matches.
boost::shared_ptr<Index_> buildResultIndex(IVyrmScoredDocumentIterator& documents);

}  // namespace OVEX
