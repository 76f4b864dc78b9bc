#pragma once

#include <memory>
#include <set>
#include <string>

#include "vyrcore/IVyrmResource.h"

namespace OVEX {

enum ResourceKind : int { kNativeResource = 0, kTextModelResource = 1 };

/// An empty resource of a ResourceKind, or null for any other number. The callback stays the caller's
/// and must outlive the resource.
std::unique_ptr<IVyrmResource> createResource(ICallback* callback, int kind);

/// Adds the words of `text`, which blanks, tabs, commas and colons separate, to `words`.
void splitIntoWordSet(const std::string& text, std::set<std::string>& words);

}  // namespace OVEX
