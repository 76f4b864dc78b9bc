#pragma once

#include <string>

namespace OVEX {

class ICallback;

/// The text-link hits are written into the work folder, under a name that comes with the resources, and
/// anyone may have written those. A name that would lead out of the folder (absolute, or through "..")
/// gives way to the default name, and the callback is warned; any other name is kept.
std::string textLinkOutputInWorkFolder(const std::string& name, ICallback* callback);

}  // namespace OVEX
