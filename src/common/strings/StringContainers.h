#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "common/strings/Strings.h"

// Hashed containers of strings that can be searched with a view, without a copy.
namespace OVEX {

using StringSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;

template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace OVEX
