#pragma once

#include <deque>
#include <optional>
#include <utility>

namespace OVEX {

/// The claimed items of a pass that wait to be settled, from the first that is not settled yet. Each is
/// settled in the order of its claim, by whichever thread finds it ready at the head of the line, so that
/// no thread waits for the file of another. One thread at a time: the caller holds a lock.
template <class Entry>
class SettlingLine {
public:
    /// Returns the claim's ticket. The claims must be ordered by the caller.
    unsigned claim() {
        waiting_.emplace_back();
        return first_ + static_cast<unsigned>(waiting_.size() - 1);
    }

    /// Marks the ticket's item ready, then settles the ready items at the head of the line. Once `settle`
    /// has thrown, nothing more is settled.
    template <class Settle>
    void ready(unsigned ticket, Entry entry, Settle settle) {
        if (broken_) return;
        waiting_[ticket - first_] = std::move(entry);
        while (!waiting_.empty() && waiting_.front()) {
            const Entry head = std::move(*waiting_.front());
            waiting_.pop_front();
            ++first_;
            try {
                settle(head);
            } catch (...) {
                broken_ = true;
                throw;
            }
        }
    }

private:
    std::deque<std::optional<Entry>> waiting_;
    unsigned first_ = 0;
    bool broken_ = false;
};

}  // namespace OVEX
