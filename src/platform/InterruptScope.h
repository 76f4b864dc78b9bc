#pragma once

#include <functional>
#include <memory>

namespace OVEX::platform {

/// While it lives, a request to end the program (Ctrl-C, a hang-up, a plain kill) calls `action` instead.
/// The same request made again is handled as before the scope: it ends the program, through the handler
/// that the program had installed, if any. It is for programs, not libraries, and one at a time.
class InterruptScope {
public:
    /// `action` runs in a signal handler: it may set atomic flags and nothing more.
    explicit InterruptScope(std::function<void()> action);
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;
    ~InterruptScope();

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace OVEX::platform
