#include "platform/InterruptScope.h"

#include <signal.h>

#include <array>
#include <atomic>
#include <cstddef>

namespace OVEX::platform {
namespace {

constexpr std::array<int, 3> kInterrupts = {SIGHUP, SIGINT, SIGTERM};

struct Scope {
    std::function<void()> action;
    /// What each of kInterrupts did before the scope, and whether it has been asked for, in the same order.
    std::array<struct sigaction, kInterrupts.size()> previous = {};
    mutable std::array<std::atomic<bool>, kInterrupts.size()> requested = {};
};

std::atomic<const Scope*> currentScope = nullptr;

// The signal goes back at once to what it did before the scope, so that the same request made again is
// handled as it is outside: a handler that the program installed there (one that removes its unfinished
// files) still runs, which a reset to the default would skip.
extern "C" void onSignal(int number) {
    const Scope* scope = currentScope.load();
    if (scope == nullptr) return;
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        if (kInterrupts[i] != number) continue;
        ::sigaction(number, &scope->previous[i], nullptr);
        // A second request that another thread took before the first was put back: raised on this thread,
        // where the handler blocks it, it goes to the earlier handling as soon as this one returns.
        if (scope->requested[i].exchange(true)) {
            ::raise(number);
            return;
        }
    }
    scope->action();
}

}  // namespace

struct InterruptScope::State : Scope {};

InterruptScope::InterruptScope(std::function<void()> action) : state_(std::make_unique<State>()) {
    state_->action = std::move(action);
    for (std::size_t i = 0; i < kInterrupts.size(); ++i)
        ::sigaction(kInterrupts[i], nullptr, &state_->previous[i]);
    currentScope = state_.get();

    struct sigaction handling = {};
    handling.sa_handler = onSignal;
    handling.sa_flags = SA_RESTART;
    sigemptyset(&handling.sa_mask);
    for (std::size_t i = 0; i < kInterrupts.size(); ++i) {
        // Whoever started the program with a signal ignored, as nohup does, wants it to go on.
        if (state_->previous[i].sa_handler != SIG_IGN) ::sigaction(kInterrupts[i], &handling, nullptr);
    }
}

InterruptScope::~InterruptScope() {
    for (std::size_t i = 0; i < kInterrupts.size(); ++i)
        ::sigaction(kInterrupts[i], &state_->previous[i], nullptr);
    currentScope = nullptr;
}

}  // namespace OVEX::platform
