#pragma once

#include <filesystem>

#include "vyrcore/IVyrMine.h"

namespace OVEX::tools {

/// Hands the engine the documents of `input`, a folder or a file, and none of the results folder `output`,
/// wherever the walk of the folders meets it: inside INPUT, or through a link. Throws when `output` is
/// `input` itself.
void addDocuments(IVyrMine& engine, const std::filesystem::path& input, const std::filesystem::path& output);

}  // namespace OVEX::tools
