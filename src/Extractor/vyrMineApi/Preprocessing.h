#pragma once

namespace OVEX {

class IVyrmProject;

/// The name under which the facade throws.
inline constexpr const char* kFacadeSource = "../Extractor/src/vyrMineApi/VyrMineImp0";

/// Reads every document of the project once, on the caller's thread, and warns of those that are refused.
/// Returns the number of the others.
int runPreprocessingPass(IVyrmProject& project);

}  // namespace OVEX
