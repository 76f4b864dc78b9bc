// A program whose input is a pipe that the test holds, so that the test knows where the program waits
// and can stop it there: the program cannot read past what the test has written, nor end before the test
// closes the pipe. Linux only, as the tests are.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/TempFolder.h"

namespace OVEX::test {

class HeldInput {
public:
    /// Makes the pipe `pipeName` in `folder`, starts watching the folder, and writes `head` into the pipe.
    HeldInput(const TempFolder& folder, const std::string& pipeName, std::string_view head)
        : folder_(folder) {
        const std::string pipe = folder.path(pipeName);
        if (::mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR) != 0) throw std::runtime_error("cannot make " + pipe);
        // Read and write, so that neither this open nor the program's waits for the other end.
        pipe_ = ::open(pipe.c_str(), O_RDWR | O_CLOEXEC);
        watch_ = ::inotify_init1(IN_CLOEXEC);
        if (pipe_ < 0 || watch_ < 0 ||
            ::inotify_add_watch(watch_, folder.path().c_str(), IN_CREATE | IN_MOVED_TO) < 0)
            throw std::runtime_error("cannot hold the input of " + folder.path());
        if (::write(pipe_, head.data(), head.size()) != static_cast<ssize_t>(head.size()))
            throw std::runtime_error("cannot write to " + pipe);
    }
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;
    ~HeldInput() {
        closeInput();
        ::close(watch_);
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            wait();
        }
    }

    /// Runs `command` through the shell in the folder, with what it prints going to the file "log".
    void start(const std::string& command) {
        child_ = ::fork();
        if (child_ == 0) {
            // LeakSanitizer 14 crashes when it tracks the thread-local storage of a library loaded at run
            // time.
            const std::string line =
                "cd '" + folder_.path() +
                "' && export ASAN_OPTIONS=$ASAN_OPTIONS:intercept_tls_get_addr=0 && exec " + command +
                " >log 2>&1";
            ::execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            ::_exit(127);
        }
    }

    /// Waits until a file whose name begins with `prefix` appears in the folder. Throws when none has
    /// after a minute: the program then never makes it.
    void awaitFile(std::string_view prefix) const {
        constexpr int kPatienceMilliseconds = 60'000;
        alignas(inotify_event) char events[4096];
        for (;;) {
            pollfd watch{watch_, POLLIN, 0};
            if (::poll(&watch, 1, kPatienceMilliseconds) != 1)
                throw std::runtime_error("no file " + std::string(prefix) + " appeared in " + folder_.path());
            const ssize_t size = ::read(watch_, events, sizeof events);
            if (size <= 0) throw std::runtime_error("the watch of " + folder_.path() + " failed");
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && std::string_view(event->name).starts_with(prefix)) return;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

    void signal(int number) const { ::kill(child_, number); }

    /// Waits until the program waits to read: it has read all that the pipe held, and wants more. It reads
    /// nothing else while the test holds its input.
    void awaitReading() const {
        const std::string waiting = std::to_string(SYS_read) + ' ';
        while (!readProcess("syscall").starts_with(waiting)) ::sched_yield();
    }

    /// Waits until the program has taken the signal `number` that was sent to it, which is then no longer
    /// pending: a second one sent after it is a signal of its own, not merged into the first.
    void awaitDelivery(int number) const {
        constexpr std::string_view kPending = "ShdPnd:";
        const std::uint64_t bit = std::uint64_t{1} << (number - 1);
        for (;;) {
            const std::string status = readProcess("status");
            const auto pending = status.find(kPending);
            if (pending == std::string::npos) throw std::runtime_error("no pending signals in " + status);
            if ((std::stoull(status.substr(pending + kPending.size()), nullptr, 16) & bit) == 0) return;
            ::sched_yield();
        }
    }

    void closeInput() {
        if (pipe_ >= 0) ::close(pipe_);
        pipe_ = -1;
    }

    /// The status that waitpid gives.
    int wait() {
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
        return status;
    }

private:
    /// A file of the program's in /proc. Throws when the program has ended, leaving it to wait().
    std::string readProcess(const std::string& name) const {
        siginfo_t ended = {};
        ::waitid(P_PID, static_cast<id_t>(child_), &ended, WEXITED | WNOHANG | WNOWAIT);
        if (ended.si_pid == child_)
            throw std::runtime_error("the program run in " + folder_.path() + " has ended");
        std::ifstream in("/proc/" + std::to_string(child_) + '/' + name);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    const TempFolder& folder_;
    int pipe_ = -1;
    int watch_ = -1;
    pid_t child_ = -1;
};

}  // namespace OVEX::test
