#pragma once

#include <filesystem>

#include "common/ICallback.h"

namespace OVEX::tools {

/// Reads the documents of `input` with the resources of `resources`, a resource directory or a text-model
/// file, and puts concepts.tsv, relations.tsv and the engine's text-link file in `output` together, in
/// place of the earlier ones. Throws CException or std::exception on failure, leaving `output` as it was.
void extract(ICallback& console, const std::filesystem::path& resources, const std::filesystem::path& input,
             const std::filesystem::path& output);

}  // namespace OVEX::tools
