#pragma once

#include <atomic>

namespace OVEX {

/// A counter or small value that analysis threads read and change at the same time. It orders no
/// other memory, so reading it costs what a plain read costs; unlike std::atomic it can be copied.
template <typename T>
class SharedValue {
public:
    SharedValue(T value = T{}) : value_(value) {}
    SharedValue(const SharedValue& other) : value_(other.get()) {}
    SharedValue& operator=(const SharedValue& other) {
        set(other.get());
        return *this;
    }

    T get() const { return value_.load(std::memory_order_relaxed); }
    void set(T value) { value_.store(value, std::memory_order_relaxed); }
    /// Returns the value that was replaced.
    T exchange(T value) { return value_.exchange(value, std::memory_order_relaxed); }
    /// Returns the sum.
    T add(T amount) { return value_.fetch_add(amount, std::memory_order_relaxed) + amount; }

private:
    std::atomic<T> value_;
};

}  // namespace OVEX
