#pragma once

#include <string>

#include "mrxscoringzqmodule/ZqHost.h"

namespace OVEX {

/// The model that the host stores with the data flow, as XML. Throws StatusException.
std::string readModelContainer(ZQContext& context);

}  // namespace OVEX
