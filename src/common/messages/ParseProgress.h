#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "common/messages/Reporting.h"

namespace OVEX {

/// The progress of one phase over a known number of items: by bytes when their total is known, else
/// by count. A percent is reported only when it is the highest that this object has seen.
///
/// `announceItem`, `advance` and `finishItem` may be called from many threads at once, and take no lock
/// unless the percent has grown.
class ParseProgress {
public:
    ParseProgress(ICallback* callback, Phase phase) : callback_(callback), phase_(phase) {}

    /// Describes the next run. A size of 0 means that it is unknown.
    void setTotals(std::uint64_t totalSize, std::uint64_t totalCount);

    /// Reports 0 %.
    void begin();

    /// Counts one more item as taken up.
    void announceItem() { doneCount_.fetch_add(1, std::memory_order_relaxed); }

    /// Notes that the calling thread is `amount` bytes into its item. At most every two seconds this
    /// asks the callback whether to stop, and throws a CException of code 0 if so.
    void advance(std::uint64_t amount);

    /// Adds a whole item of `size` bytes to the work done, then advances.
    void finishItem(std::uint64_t size);

    /// Reports 100 %.
    void end();

    /// How many items lie between two reports when progress goes by count.
    static std::uint64_t reportStepFor(std::uint64_t totalCount);

private:
    void pollCancellation();
    int percentDone(std::uint64_t amount) const;

    ICallback* callback_;
    Phase phase_;
    std::uint64_t totalSize_ = 0;
    std::uint64_t totalCount_ = 0;
    std::atomic<std::uint64_t> doneSize_ = 0;
    std::atomic<std::uint64_t> doneCount_ = 0;
    std::atomic<std::int64_t> lastPollClock_ = 0;
    std::atomic<int> lastPercent_ = 0;
    std::mutex reporting_;
};

}  // namespace OVEX
