#pragma once

#include <string>

#include "common/ICallback.h"
#include "nodes/common/NodePeer.h"

namespace OVEX::nodes {

/// Carries the messages of the node and its service to the host, and the host's cancellation back.
class FeedSourceProcessCallback : public ICallback {
public:
    explicit FeedSourceProcessCallback(const NodePeer& peer) : peer_(peer) {}

    void reportStatus(const StatusMessage& message) override;
    bool isCancelRequested() override { return peer_.isCancelled(); }

    /// A text that is itself an XML document goes to the host as it is.
    void sendInformationStatus(const std::string& text) const;
    void sendInfoStatus(const std::string& text) const;
    void sendWarningStatus(const std::string& text) const;
    void sendFatalStatus(int code, const std::string& text) const;

private:
    const NodePeer& peer_;
};

}  // namespace OVEX::nodes
