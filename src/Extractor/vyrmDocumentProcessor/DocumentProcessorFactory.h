#pragma once

#include "vyrcore/IDocumentProcessor.h"

namespace OVEX {

class DocumentProcessorFactory {
public:
    /// A processor without inputs. The caller deletes it.
    static IDocumentProcessor* createDocumentProcessor();
};

}  // namespace OVEX
