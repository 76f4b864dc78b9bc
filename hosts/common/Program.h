// What the host programs have in common.
#pragma once

#include <fstream>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace OVEX::hosts {

/// Runs `body` and gives the exit code: 0, or 2 after a UsageError, or 1 after any other exception. A
/// signal to end the program removes the parts of the files that it has not yet put in place.
/// A failure is explained on standard error. When `arguments` ask for help (--help or -h, where an
/// option's value cannot stand), the usage goes to standard output instead, and the code is 0.
int runProgram(std::string_view name, std::string_view usage, std::span<const char* const> arguments,
               const std::function<void()>& body);

/// The plug-in of that file name in the program's library folder: lib beside its bin, as in the build,
/// or the folder of an install, such as lib/x86_64-linux-gnu, when lib does not hold it.
std::string pluginPath(const std::string& fileName);

/// "cannot VERB PATH: REASON", where the reason is the system's for `errorNumber` (an errno), or, for 0,
/// what the path is in place of a regular file.
std::runtime_error cannot(std::string_view verb, const std::string& path, int errorNumber);

/// The whole of a file; throws cannot("read", ...) when it cannot be read.
std::string readWholeFile(const std::string& path);

/// A table to read, which may be a pipe; throws cannot("read", ...) when it cannot be opened.
std::ifstream openTable(const std::string& path);

/// Throws UsageError when both paths lead to the same file.
void refuseToOverwrite(const std::string& input, const std::string& output);

}  // namespace OVEX::hosts
