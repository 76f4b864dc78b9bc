#pragma once

#include "common/ICallback.h"
#include "nodes/common/NodePeer.h"

namespace OVEX::nodes {

/// Passes status messages to the host of a text-model peer, and the host's cancellation back.
class COVEXModelCallback final : public ICallback {
public:
    explicit COVEXModelCallback(const NodePeer& peer) : peer_(peer) {}

    void reportStatus(const StatusMessage& message) override;
    bool isCancelRequested() override { return peer_.isCancelled(); }

private:
    const NodePeer& peer_;
};

}  // namespace OVEX::nodes
