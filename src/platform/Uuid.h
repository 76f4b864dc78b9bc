#pragma once

#include <string>

namespace OVEX::platform {

/// A random UUID in its 36-character form, in lower case.
std::string newUuid();

}  // namespace OVEX::platform
