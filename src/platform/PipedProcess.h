#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ChildProcess.h"

namespace OVEX::platform {

/// A program that is fed one text while its output is read, so that neither side can block the other.
/// It is killed with this object, together with any programs that it has started.
class PipedProcess {
public:
    enum class Failure { None, OutputPipe, InputPipe, InputMode, Start };

    /// `input` must outlive this object. The program's standard input ends after it.
    PipedProcess(const Command& command, std::string_view input);

    /// What kept the program from starting. Nothing below may be called after a failure.
    Failure failure() const { return failure_; }

    /// Feeds the program and waits at most `limit` for output. Gives the bytes that came, possibly
    /// none, or nothing once the output has ended.
    std::optional<std::string> exchange(std::chrono::milliseconds limit);

    void allowToEnd(std::chrono::milliseconds limit) const { child_->allowToEnd(limit); }

private:
    struct Pipe {
        Pipe() = default;
        Pipe(const Pipe&) = delete;
        Pipe& operator=(const Pipe&) = delete;
        ~Pipe();

        bool open();
        void closeWriteEnd();

        int readEnd = -1;
        int writeEnd = -1;
    };

    Failure start(const Command& command);
    void feed();

    std::string_view unwritten_;
    Pipe input_;
    Pipe output_;
    std::optional<ChildProcess> child_;
    Failure failure_;
};

}  // namespace OVEX::platform
