#include "platform/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <thread>
#include <utility>

namespace OVEX::platform {
namespace {

/// The system's calls take their texts as non-const, but do not change them.
char* systemText(const std::string& text) { return const_cast<char*>(text.c_str()); }

std::vector<char*> argumentsOf(const Command& command) {
    std::vector<char*> arguments{systemText(command.program)};
    for (const std::string& argument : command.arguments) arguments.push_back(systemText(argument));
    arguments.push_back(nullptr);
    return arguments;
}

std::string_view variableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

std::vector<char*> environmentOf(const Command& command) {
    std::vector<char*> entries;
    for (const std::string& entry : command.environment) entries.push_back(systemText(entry));
    for (char** inherited = environ; *inherited; ++inherited) {
        const auto replaces = [&](const std::string& entry) {
            return variableName(entry) == variableName(*inherited);
        };
        if (std::none_of(command.environment.begin(), command.environment.end(), replaces)) {
            entries.push_back(*inherited);
        }
    }
    entries.push_back(nullptr);
    return entries;
}

bool redirect(posix_spawn_file_actions_t& actions, Redirection to) {
    return posix_spawn_file_actions_adddup2(&actions, to.input, STDIN_FILENO) == 0 &&
           posix_spawn_file_actions_adddup2(&actions, to.output, STDOUT_FILENO) == 0 &&
           posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0) == 0 &&
           posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1) == 0;
}

}  // namespace

ChildProcess::ChildProcess(const Command& command, std::optional<Redirection> redirection)
    : leadsGroup_(redirection.has_value()) {
    const std::vector<char*> arguments = argumentsOf(command);
    const std::vector<char*> environment = environmentOf(command);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (leadsGroup_) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const bool prepared =
        (!redirection || redirect(actions, *redirection)) &&
        (command.workingDirectory.empty() ||
         posix_spawn_file_actions_addchdir_np(&actions, command.workingDirectory.c_str()) == 0);
    pid_t id = 0;
    if (prepared && posix_spawnp(&id, command.program.c_str(), &actions, &attributes, arguments.data(),
                                 environment.data()) == 0) {
        id_ = id;
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (!isStarted()) return;
    if (leadsGroup_) kill(-id_, SIGKILL);
    kill(id_, SIGKILL);
    wait();
}

void ChildProcess::allowToEnd(std::chrono::milliseconds limit) const {
    constexpr std::chrono::milliseconds kStep{5};
    for (; isStarted() && limit.count() > 0; limit -= kStep) {
        siginfo_t ended{};
        if (waitid(P_PID, id_, &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0) return;
        std::this_thread::sleep_for(kStep);
    }
}

int ChildProcess::wait() {
    if (!isStarted()) return kNoExitStatus;
    const pid_t id = std::exchange(id_, 0);
    int status = 0;
    while (waitpid(id, &status, 0) < 0) {
        if (errno != EINTR) return kNoExitStatus;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : kNoExitStatus;
}

}  // namespace OVEX::platform
