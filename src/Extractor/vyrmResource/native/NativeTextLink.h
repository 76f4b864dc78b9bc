// The definitions in the text-link ini file. A section's kind is the beginning of its name, and a
// section that lacks one of its entries is passed over.
#pragma once

#include <vector>

#include "Extractor/vyrmResource/ResourceRecords.h"

namespace OVEX {

class ConfigFile;
class NativeTypes;

std::vector<VyrmResourceTlaVariableImp> readTlaVariables(const ConfigFile& ini, const NativeTypes& types);
std::vector<VyrmResourceTlaMacroImp> readTlaMacros(const ConfigFile& ini);
/// A set holds the patterns up to the next set; those before the first form "set 0".
std::vector<VyrmResourceTlaSetImp> readTlaSets(const ConfigFile& ini);

}  // namespace OVEX
