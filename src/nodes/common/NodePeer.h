// The frame of a node. Exports.cpp turns the host's calls into calls of a NodePeer; a plug-in derives
// its peer from that class and defines nodeModule().
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nodes/common/DataHelper.h"
#include "nodes/common/HostDocuments.h"

namespace OVEX::nodes {

using VantoextCppHelper::DataHelper;

/// What a peer is created with.
struct PeerContext {
    const VantoextHostServices& services;
    const VantoextHostPeer& hostPeer;
    PeerKind kind;
};

/// Thrown to end an export with this status, as when a host call fails.
struct StatusError {
    int status;
};

/// One node in a host's stream. Its operations return a VantoextStatus, and may throw:
/// - a StatusError becomes the export's status;
/// - in configure, an XMLException becomes kVantoextXmlFailure and anything else kVantoextFailed;
/// - in an execution, anything else is sent as a fatal status with its message (and code, for a
///   CException) and becomes kVantoextExecutionFailed.
class NodePeer {
public:
    NodePeer(const NodePeer&) = delete;
    NodePeer& operator=(const NodePeer&) = delete;
    virtual ~NodePeer() = default;

    virtual int configure(int& errorCode) = 0;
    /// These two answer with the stored document, or kVantoextMissingDocument.
    virtual int getDataModel(char* buffer, std::size_t size, std::size_t* needed) const;
    virtual int getExecutionRequirements(char* buffer, std::size_t size, std::size_t* needed) const;

    /// Makes a new DataHelper, clears the cancel flag, keeps `progress`, and calls onBeginExecution.
    int beginExecution(VantoextHostIterator* input, VantoextHostProgress* progress, int& errorCode);
    virtual int nextRecord(int& errorCode) = 0;
    /// kVantoextCancelled after a cancellation, else the DataHelper's value.
    virtual int getRecordValue(std::size_t index, const void** data, std::size_t* length, int& errorCode);
    /// Drops the DataHelper, calls onEndExecution, and forgets the progress table.
    int endExecution(int& errorCode);

    /// These two are safe from any thread.
    void cancelExecution() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

    /// Outside an execution, nothing is sent.
    void sendStatus(const Diagnostic& diagnostic) const;
    void sendStatusDocument(const std::string& xml) const;

    const HostHelper& hostHelper() const { return hostHelper_; }

    /// What an error code that this node gave means, for the host's error detail; empty for a code
    /// that it does not give.
    virtual std::string describeError(int /*errorCode*/) const { return {}; }

    /// Whether the node reads a setting of this name. Of each that it does not, an execution warns.
    virtual bool knowsSetting(std::string_view name) const = 0;

protected:
    /// Where the fields come from that the node does not set.
    enum class UnsetFields { Fail, ForwardToInput };

    NodePeer(const PeerContext& context, UnsetFields unsetFields);

    virtual int onBeginExecution(int& errorCode) = 0;
    virtual void onEndExecution(int& /*errorCode*/) {}

    /// Throws StatusError with kVantoextMissingDocument when the host gives none.
    XMLDocument fetchHostInformation(int& errorCode) const;
    /// These three throw StatusError with the host's status when it fails. The settings that the node
    /// does not know are kept for the next execution's warnings.
    XMLDocument fetchParameters(int& errorCode);
    XMLDocument fetchInputDataModel(int& errorCode) const;
    std::string fetchContainerPath(const char* key, int& errorCode) const;

    const VantoextHostPeer& hostPeer() const { return hostPeer_; }
    bool isExecuting() const { return dataHelper_.has_value(); }
    /// Outside an execution, it throws StatusError with kVantoextFailed.
    DataHelper& dataHelper();

    void setDataModel(const XMLDocument& document) { dataModel_ = document; }
    void setExecutionRequirements(const XMLDocument& document) { executionRequirements_ = document; }

private:
    const VantoextHostPeer& hostPeer_;
    HostHelper hostHelper_;
    UnsetFields unsetFields_;
    XMLDocument dataModel_;
    XMLDocument executionRequirements_;
    VantoextHostProgress* progress_ = nullptr;
    std::vector<std::string> unknownSettings_;
    std::optional<DataHelper> dataHelper_;
    std::atomic<bool> cancelled_ = false;
};

/// What tells one plug-in from another.
struct NodeModule {
    std::string name;
    std::vector<PeerKind> peerKinds;
    std::unique_ptr<NodePeer> (*createPeer)(const PeerContext& context);
};

template <typename Peer>
std::unique_ptr<NodePeer> makePeer(const PeerContext& context) {
    return std::make_unique<Peer>(context);
}

/// Defined once in each plug-in.
NodeModule nodeModule();

}  // namespace OVEX::nodes
