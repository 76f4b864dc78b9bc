#include "platform/ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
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

}  // namespace

ChildProcess::ChildProcess(const Command& command) {
    const std::vector<char*> arguments = argumentsOf(command);
    const std::vector<char*> environment = environmentOf(command);

    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return;
    const bool prepared =
        command.workingDirectory.empty() ||
        posix_spawn_file_actions_addchdir_np(&actions, command.workingDirectory.c_str()) == 0;
    pid_t id = 0;
    if (prepared && posix_spawnp(&id, command.program.c_str(), &actions, nullptr, arguments.data(),
                                 environment.data()) == 0) {
        id_ = id;
    }
    posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
    if (!isStarted()) return;
    kill(id_, SIGKILL);
    wait();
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
