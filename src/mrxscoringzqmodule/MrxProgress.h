#pragma once

#include "common/ICallback.h"

namespace OVEX {

/// The component's callback. A record is too short a task to report on, and cancellation arrives
/// between records, through the host.
class MrxProgress final : public ICallback {
public:
    MrxProgress() : ICallback(kAllLanguages) {}

    void reportStatus(const StatusMessage&) override {}
    bool isCancelRequested() override { return false; }
};

}  // namespace OVEX
