// What the host programs have in common.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace OVEX::hosts {

/// Runs `body` and gives the exit code: 0, or 2 after a UsageError, or 1 after any other exception.
/// A failure is explained on standard error.
int runProgram(std::string_view name, std::string_view usage, const std::function<void()>& body);

/// Throws UsageError when both paths lead to the same file.
void refuseToOverwrite(const std::string& input, const std::string& output);

}  // namespace OVEX::hosts
