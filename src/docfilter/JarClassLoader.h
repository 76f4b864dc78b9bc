#pragma once

#include <string>

#include "docfilter/JavaCalls.h"

namespace OVEX {

/// A class loader over the jars of a folder, and over the folder itself when it holds anything else.
/// A local reference that lives as long as `java`; null when the folder cannot be listed.
jobject createJarClassLoader(JavaCalls& java, const std::string& folder);

}  // namespace OVEX
