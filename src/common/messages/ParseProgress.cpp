/*
 * Work done by many threads becomes rising percentages for one callback. A run needs setTotals,
 * then begin, since each resets a different counter; the workers then announce, advance and finish
 * items, and end closes the run.
 */
#include "common/messages/ParseProgress.h"

#include "platform/Process.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "common/ParseProgress";
constexpr std::int64_t kPollIntervalMilliseconds = 2000;

int percentOf(std::uint64_t done, std::uint64_t total) {
    // This also covers a total of 0, which must not reach the division.
    if (done >= total) return 100;
    return static_cast<int>(static_cast<double>(done) / static_cast<double>(total) * 100);
}

}  // namespace

std::uint64_t ParseProgress::reportStepFor(std::uint64_t totalCount) {
    return totalCount >= 100 ? totalCount / 100 : 10;
}

void ParseProgress::setTotals(std::uint64_t totalSize, std::uint64_t totalCount) {
    totalSize_ = totalSize;
    totalCount_ = totalCount;
    doneCount_ = 0;
}

void ParseProgress::begin() {
    lastPollClock_ = platform::steadyMilliseconds();
    doneSize_ = 0;
    reportProgress(callback_, phase_, 0);
}

void ParseProgress::advance(std::uint64_t amount) {
    pollCancellation();
    const int percent = percentDone(amount);
    if (percent <= lastPercent_.load(std::memory_order_relaxed)) return;

    const std::lock_guard lock(reporting_);
    // Another thread may have raised the percent during the wait for the lock, so it is tested
    // again.
    if (percent <= lastPercent_) return;
    lastPercent_ = percent;
    reportProgress(callback_, phase_, percent);
}

void ParseProgress::finishItem(std::uint64_t size) {
    // The item's bytes are now in the sum, so advance gets 0; its size would count twice.
    doneSize_.fetch_add(size, std::memory_order_relaxed);
    advance(0);
}

void ParseProgress::end() { reportProgress(callback_, phase_, 100); }

void ParseProgress::pollCancellation() {
    const std::int64_t now = platform::steadyMilliseconds();
    std::int64_t last = lastPollClock_.load(std::memory_order_relaxed);
    // Of several threads that find the time up, the exchange lets one through to ask the callback.
    if (now - last >= kPollIntervalMilliseconds && lastPollClock_.compare_exchange_strong(last, now)) {
        throwIfCancelled(callback_, kSource);
    }
}

int ParseProgress::percentDone(std::uint64_t amount) const {
    if (totalSize_ != 0) return percentOf(doneSize_.load(std::memory_order_relaxed) + amount, totalSize_);
    const std::uint64_t done = doneCount_.load(std::memory_order_relaxed);
    // Between steps this gives 0, which advance never reports. With 200 items the step is 2, so 50
    // done give 25 and 51 give 0.
    return done != 0 && done % reportStepFor(totalCount_) == 0 ? percentOf(done, totalCount_) : 0;
}

}  // namespace OVEX
