#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/SharedLibrary.h"

namespace OVEX {

/// Where a JDK keeps its JVM library: in a folder of this name in its home.
inline constexpr const char* kJvmLibraryFolder = "lib/server";
/// The folder of the JDKs that the system's packages install.
inline constexpr const char* kSystemJdkFolder = "/usr/lib/jvm";

/// The places to load the JVM library from, in order. A path is used as it is. A bare name is given to
/// the system's loader first (which also finds a JVM already in the process), then looked for in
/// `javaHome` when that is set, then in those JDKs under `jdkFolder` that hold it, in name order.
std::vector<std::string> jvmLibraryCandidates(const std::string& library, const std::string& javaHome,
                                              const std::string& jdkFolder);

/// Loads the first candidate that loads, with JAVA_HOME from the environment and the system's JDKs.
/// Null when none does, and `problem` then says where it looked.
std::unique_ptr<platform::SharedLibrary> loadJvmLibrary(const std::string& library, std::string& problem,
                                                        const std::string& jdkFolder = kSystemJdkFolder);

}  // namespace OVEX
