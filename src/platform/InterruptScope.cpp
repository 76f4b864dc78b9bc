#include "platform/InterruptScope.h"

#include <signal.h>

#include <atomic>
#include <map>

namespace OVEX::platform {
namespace {

std::atomic<const std::function<void()>*> currentAction = nullptr;

void onSignal(int /*number*/) {
    if (const auto* action = currentAction.load()) (*action)();
}

}  // namespace

struct InterruptScope::State {
    std::function<void()> action;
    std::map<int, struct sigaction> previous;
};

InterruptScope::InterruptScope(std::function<void()> action) : state_(std::make_unique<State>()) {
    state_->action = std::move(action);
    currentAction = &state_->action;

    struct sigaction handling = {};
    handling.sa_handler = onSignal;
    handling.sa_flags = static_cast<int>(SA_RESETHAND | SA_RESTART);
    for (const int number : {SIGHUP, SIGINT, SIGTERM}) {
        struct sigaction& previous = state_->previous[number];
        ::sigaction(number, nullptr, &previous);
        // Whoever started the program with a signal ignored, as nohup does, wants it to go on.
        if (previous.sa_handler != SIG_IGN) ::sigaction(number, &handling, nullptr);
    }
}

InterruptScope::~InterruptScope() {
    for (const auto& [number, previous] : state_->previous) ::sigaction(number, &previous, nullptr);
    currentAction = nullptr;
}

}  // namespace OVEX::platform
