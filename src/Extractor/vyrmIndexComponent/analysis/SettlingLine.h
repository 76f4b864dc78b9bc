#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace OVEX {

/// The claimed items of a pass that wait to be settled, from the first that is not settled yet. Each is
/// settled in the order of its claim: the item at the head of the line by the thread that holds it, and
/// those kept behind it by whichever thread settles the head, so that no thread waits for the file of
/// another. One thread at a time: the caller holds a lock.
template <class Entry>
class SettlingLine {
public:
    /// Returns the claim's ticket. The claims must be ordered by the caller.
    unsigned claim() {
        waiting_.emplace_back();
        return first_ + static_cast<unsigned>(waiting_.size() - 1);
    }

    /// Whether the ticket's item is the next to settle. Never, once settling has thrown.
    bool heads(unsigned ticket) const { return !broken_ && ticket == first_; }

    /// Keeps what settling needs of an item that does not head the line, until it does.
    void keep(unsigned ticket, Entry entry) {
        if (!broken_) waiting_[ticket - first_] = std::move(entry);
    }

    /// Settles the head of the line with `head`, then the items kept behind it that are ready, each with
    /// `settle`. Once either has thrown, nothing more is settled.
    template <class Head, class Settle>
    void settleHead(Head head, Settle settle) {
        waiting_.pop_front();
        ++first_;
        guarded(head);
        while (!waiting_.empty() && waiting_.front()) {
            const Entry kept = std::move(*waiting_.front());
            waiting_.pop_front();
            ++first_;
            guarded([&] { settle(kept); });
        }
    }

private:
    template <class Step>
    void guarded(Step step) {
        try {
            step();
        } catch (...) {
            broken_ = true;
            throw;
        }
    }

    std::deque<std::optional<Entry>> waiting_;
    unsigned first_ = 0;
    bool broken_ = false;
};

}  // namespace OVEX
