#pragma once

#include <string>
#include <vector>

namespace OVEX::platform {

/// A program to start. No shell is involved: each argument reaches it byte for byte.
struct Command {
    /// A relative path starts from the working directory below; a bare name is looked for in PATH.
    std::string program;
    std::vector<std::string> arguments = {};
    /// Empty for the caller's own, which never changes.
    std::string workingDirectory = {};
    /// "NAME=value" entries, laid over the caller's environment.
    std::vector<std::string> environment = {};
};

/// A running program. One that has not been waited for is killed with this object.
class ChildProcess {
public:
    static constexpr int kNoExitStatus = -1;

    explicit ChildProcess(const Command& command);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Whether the program was started and has not been waited for.
    bool isStarted() const { return id_ != 0; }

    /// Waits for the program to end. kNoExitStatus when it never started or a signal ended it.
    int wait();

private:
    int id_ = 0;
};

}  // namespace OVEX::platform
