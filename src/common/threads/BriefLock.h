#pragma once

#include <atomic>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace OVEX {

/// A lock for sections of a few hundred instructions that many threads take at once. A thread that
/// finds it taken spins for about as long as such a section lasts, or as long as the maker asks, before
/// it sleeps: putting a thread to sleep and waking it again costs the kernel more than the section itself.
class BriefLock {
public:
    /// A few microseconds.
    static constexpr int kSpins = 128;
    /// About 25 microseconds: for a lock that a whole team takes in turns, where a thread may wait for
    /// the sections of all the others.
    static constexpr int kTeamSpins = 1024;

    explicit BriefLock(int spins = kSpins) : spins_(spins) {}

    void lock() {
        for (int spin = 0; spin < spins_; ++spin) {
            if (state_.load(std::memory_order_relaxed) == kFree && tryLock()) return;
            relax();
        }
        // From here on, the holder that unlocks knows that someone sleeps.
        while (state_.exchange(kWaitedFor, std::memory_order_acquire) != kFree)
            state_.wait(kWaitedFor, std::memory_order_relaxed);
    }

    bool try_lock() { return tryLock(); }

    void unlock() {
        if (state_.exchange(kFree, std::memory_order_release) == kWaitedFor) state_.notify_one();
    }

private:
    static constexpr int kFree = 0, kHeld = 1, kWaitedFor = 2;

    /// Lets the other thread of the core, if any, run meanwhile.
    static void relax() {
#if defined(__x86_64__) || defined(__i386__)
        _mm_pause();
#endif
    }

    bool tryLock() {
        int expected = kFree;
        return state_.compare_exchange_strong(expected, kHeld, std::memory_order_acquire,
                                              std::memory_order_relaxed);
    }

    const int spins_;
    std::atomic<int> state_ = kFree;
};

}  // namespace OVEX
