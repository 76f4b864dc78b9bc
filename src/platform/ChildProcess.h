#pragma once

#include <chrono>
#include <optional>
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

/// The descriptors that a program gets as its standard input and output. It then gets no others and no
/// standard error, and leads a process group of its own, which is killed with it.
struct Redirection {
    int input;
    int output;
};

/// A running program. One that has not been waited for is killed with this object.
class ChildProcess {
public:
    static constexpr int kNoExitStatus = -1;

    explicit ChildProcess(const Command& command, std::optional<Redirection> redirection = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    /// Whether the program was started and has not been waited for.
    bool isStarted() const { return id_ != 0; }

    /// Waits for the program to end. kNoExitStatus when it never started or a signal ended it.
    int wait();

    /// Returns when the program has ended or the time is up. This does not count as waiting for it.
    void allowToEnd(std::chrono::milliseconds limit) const;

private:
    int id_ = 0;
    bool leadsGroup_;
};

}  // namespace OVEX::platform
