#pragma once

#include <atomic>
#include <exception>

namespace OVEX {

/// Carries the first exception out of a parallel region, which no exception may leave by itself.
///
///     FirstError error;
///     #pragma omp parallel for
///     for (auto& item : items) error.guard([&] { process(item); });
///     error.rethrow();
class FirstError {
public:
    /// Runs `work`, unless some thread has already failed, and keeps what it throws.
    template <class Work>
    void guard(Work&& work) noexcept {
        if (failed()) return;
        try {
            work();
        } catch (...) {
            if (!failed_.exchange(true)) error_ = std::current_exception();
        }
    }

    bool failed() const noexcept { return failed_.load(std::memory_order_relaxed); }

    /// Call this after the region.
    void rethrow() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::atomic<bool> failed_ = false;
    std::exception_ptr error_;
};

}  // namespace OVEX
