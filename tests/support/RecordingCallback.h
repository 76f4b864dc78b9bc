/*
 * Stores status messages in the order they arrive, for a test to pick out afterwards by code, and
 * answers the engine's cancel polls from a flag the test sets.
 */
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "common/ICallback.h"

namespace OVEX::test {

/// Keeps every message, and cancels when told to.
struct RecordingCallback : ICallback {
    using ICallback::ICallback;

    void reportStatus(const StatusMessage& message) override { messages.push_back(message); }
    bool isCancelRequested() override { return cancel; }

    std::vector<std::string> texts(int code) const {
        std::vector<std::string> found;
        for (const auto& message : messages) {
            if (message.code == code) found.push_back(message.text);
        }
        return found;
    }

    // A progress message carries its phase in `code`, so the percents come back in reporting
    // order, repeats included.
    std::vector<int> percents(int phase) const {
        std::vector<int> found;
        for (const auto& message : messages) {
            if (message.code == phase) found.push_back(message.percent);
        }
        return found;
    }

    std::vector<StatusMessage> messages;
    // Atomic, so that one thread can set it while another is polling.
    std::atomic<bool> cancel = false;
};

}  // namespace OVEX::test
