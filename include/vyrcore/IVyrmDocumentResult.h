#pragma once

#include "common/Export.h"
#include "vyrcore/IVyrmDocumentTerm.h"

namespace OVEX {

/// A result that reads like a term. The engine has no implementation of it.
class OVEX_API IVyrmDocumentResult : public IVyrmDocumentTerm {};

}  // namespace OVEX
