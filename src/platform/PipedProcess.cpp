/*
 * Runs a program with one pipe into it and one out of it, moving data both ways in small steps.
 * The constructor opens the pipes and starts the child; exchange() then polls both, lets feed()
 * write what fits, and returns the result of a single read. The caller repeats exchange() until it
 * gives nothing.
 */
#include "platform/PipedProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace OVEX::platform {

PipedProcess::Pipe::~Pipe() {
    closeWriteEnd();
    if (readEnd >= 0) ::close(readEnd);
}

bool PipedProcess::Pipe::open() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    readEnd = ends[0];
    writeEnd = ends[1];
    return true;
}

void PipedProcess::Pipe::closeWriteEnd() {
    // The -1 makes a second call do nothing, and poll() passes over a negative descriptor.
    if (writeEnd >= 0) ::close(std::exchange(writeEnd, -1));
}

PipedProcess::PipedProcess(const Command& command, std::string_view input)
    : unwritten_(input), failure_(start(command)) {}

PipedProcess::Failure PipedProcess::start(const Command& command) {
    if (!output_.open()) return Failure::OutputPipe;
    if (!input_.open()) return Failure::InputPipe;
    // A blocking write of more than the pipe holds would wait here while the program waits for its
    // output to be read.
    if (::fcntl(input_.writeEnd, F_SETFL, O_NONBLOCK) != 0) return Failure::InputMode;

    child_.emplace(command, Redirection{input_.readEnd, output_.writeEnd});
    // The read end of the input stays open here: a write to a pipe that has a reader raises no SIGPIPE,
    // whatever becomes of the program.
    output_.closeWriteEnd();
    // With this process's copy of the output's write end closed, read() can reach the end of the
    // output.
    return child_->isStarted() ? Failure::None : Failure::Start;
}

void PipedProcess::feed() {
    const ssize_t written = ::write(input_.writeEnd, unwritten_.data(), unwritten_.size());
    if (written > 0) unwritten_.remove_prefix(written);
    // After EAGAIN or EINTR the rest waits for the next call; another error gives it up.
    const bool failed = written < 0 && errno != EAGAIN && errno != EINTR;
    if (failed || unwritten_.empty()) input_.closeWriteEnd();
}

std::optional<std::string> PipedProcess::exchange(std::chrono::milliseconds limit) {
    pollfd ends[] = {{output_.readEnd, POLLIN, 0}, {input_.writeEnd, POLLOUT, 0}};
    const auto& [output, input] = ends;
    if (::poll(ends, std::size(ends), static_cast<int>(limit.count())) < 0 && errno != EINTR)
        return std::nullopt;
    if (input.revents != 0) feed();
    if (output.revents == 0) return std::string();

    char block[4096];
    const ssize_t count = TEMP_FAILURE_RETRY(::read(output_.readEnd, block, sizeof block));
    if (count <= 0) return std::nullopt;
    return std::string(block, count);
}

}  // namespace OVEX::platform
