#pragma once

#include "nodes/ovexmodel/OVEXModelNodeParameters.h"
#include "plexaml/TextService.h"

namespace OVEX::nodes {

/// Tells the classifier how to build the categories of the chosen model type, and the view which
/// concepts to offer it. An unknown model type adds nothing.
void addCategoryParameters(const OVEXModelNodeParameters& values, TextService_& classifier,
                           ParameterContainer_& view);

}  // namespace OVEX::nodes
