#pragma once

#include "common/ICallback.h"
#include "nodes/common/NodePeer.h"
#include "nodes/common/StatusDiagnostic.h"

namespace OVEX::nodes {

/// Passes status messages to the host of a file-list peer.
class DirListerCallback final : public ICallback {
public:
    explicit DirListerCallback(const NodePeer& peer) : peer_(peer) {}

    void reportStatus(const StatusMessage& message) override {
        if (message.subCode == StatusMessage::kVerbose && !isVerbose()) return;
        Diagnostic diagnostic = toDiagnostic(message);
        if (message.subCode == StatusMessage::kFatal) {
            diagnostic.severity = Severity::Error;
            diagnostic.message = message.text;
        }
        peer_.sendStatus(diagnostic);
    }

    /// The peer itself looks for a cancellation, between files.
    bool isCancelRequested() override { return false; }

private:
    const NodePeer& peer_;
};

}  // namespace OVEX::nodes
