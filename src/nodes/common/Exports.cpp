// The exports that every node has. Each plug-in holds its own copy, and so its own host services.
// This is where exceptions end: each becomes a status.

#include <algorithm>
#include <new>

#include "common/CException.h"
#include "nodes/Vantoext.h"
#include "nodes/common/BufferHelper.h"
#include "nodes/common/NodePeer.h"

using namespace OVEX::nodes;
using VantoextCppHelper::copyToBuffer;

namespace {

std::atomic<const VantoextHostServices*> hostServices = nullptr;

/// Runs an operation outside an execution, where a status is all that can be told.
template <typename Operation>
int guarded(Operation operation) {
    try {
        return operation();
    } catch (const StatusError& error) {
        return error.status;
    } catch (const VantoextCppHelper::XMLException&) {
        return kVantoextXmlFailure;
    } catch (const std::bad_alloc&) {
        return kVantoextOutOfMemory;
    } catch (...) {
        return kVantoextFailed;
    }
}

/// Calls `operation(peer, errorCode)`. A host that has no use for the error code may pass null.
template <typename Operation>
int withPeer(void* peer, int* errorCode, Operation operation) {
    if (!peer) return kVantoextNullArgument;
    int unwanted = 0;
    return guarded(
        [&] { return operation(*static_cast<NodePeer*>(peer), errorCode ? *errorCode : unwanted); });
}

int reportFailure(const NodePeer& peer, int code, const std::string& message) {
    // The execution has failed even if the host cannot be told why.
    guarded([&] {
        peer.sendStatus({.severity = Severity::Fatal, .code = code, .message = message});
        return kVantoextOk;
    });
    return kVantoextExecutionFailed;
}

/// As withPeer, for a step of an execution, whose failure is also sent to the host.
template <typename Operation>
int execute(void* peer, int* errorCode, Operation operation) {
    return withPeer(peer, errorCode, [&](NodePeer& node, int& code) -> int {
        try {
            return operation(node, code);
        } catch (const OVEX::CException& error) {
            return reportFailure(node, error.getErrorCode(), error.getMessage());
        } catch (const VantoextCppHelper::XMLException& error) {
            return reportFailure(node, 0, std::string("An XML call to the host failed. ") + error.what());
        } catch (const std::exception& error) {
            return reportFailure(node, 0, error.what());
        }
    });
}

}  // namespace

int vantoext_initialise(VantoextHostServices* services) {
    if (!services) return kVantoextNullArgument;
    hostServices = services;
    return kVantoextOk;
}

int vantoext_getModuleInformation(char* buffer, std::size_t size, std::size_t* needed, int* /*errorCode*/) {
    if (!hostServices) return kVantoextNullArgument;
    return guarded([&] {
        const XMLDocument document = buildModuleInformation(HostHelper(*hostServices), nodeModule().name);
        return copyToBuffer(document.doc2string(), buffer, size, needed);
    });
}

int vantoext_create_peer(VantoextHostPeer* hostPeer, int peerKind, void* /*reserved*/, void** peer,
                         int* errorCode) {
    const int status = guarded([&] {
        const NodeModule node = nodeModule();
        const auto kind = static_cast<PeerKind>(peerKind);
        if (std::count(node.peerKinds.begin(), node.peerKinds.end(), kind) == 0)
            return kVantoextWrongPeerKind;
        if (!hostServices || !hostPeer) return kVantoextFailed;
        *peer = node.createPeer({*hostServices, *hostPeer, kind}).release();
        return kVantoextOk;
    });
    if (status == kVantoextOk || status == kVantoextWrongPeerKind) return status;
    *peer = nullptr;
    if (errorCode) *errorCode = 0;
    return kVantoextFailed;
}

int vantoext_peer_configure(void* peer, int* errorCode) {
    return withPeer(peer, errorCode, [](NodePeer& node, int& code) { return node.configure(code); });
}

int vantoext_peer_getDataModel(void* peer, void* /*reserved*/, char* buffer, std::size_t size,
                               std::size_t* needed) {
    return withPeer(peer, nullptr,
                    [&](NodePeer& node, int&) { return node.getDataModel(buffer, size, needed); });
}

int vantoext_peer_getExecutionRequirements(void* peer, char* buffer, std::size_t size, std::size_t* needed) {
    return withPeer(peer, nullptr, [&](NodePeer& node, int&) {
        return node.getExecutionRequirements(buffer, size, needed);
    });
}

int vantoext_peer_beginExecution(void* peer, VantoextHostIterator* input, VantoextHostProgress* progress,
                                 int* errorCode) {
    return execute(peer, errorCode,
                   [&](NodePeer& node, int& code) { return node.beginExecution(input, progress, code); });
}

int vantoext_peer_nextRecord(void* peer, int* errorCode) {
    return execute(peer, errorCode, [](NodePeer& node, int& code) { return node.nextRecord(code); });
}

int vantoext_peer_getRecordValue(void* peer, std::size_t fieldIndex, const void** data, std::size_t* length,
                                 int* errorCode) {
    return execute(peer, errorCode, [&](NodePeer& node, int& code) {
        return node.getRecordValue(fieldIndex, data, length, code);
    });
}

int vantoext_peer_endExecution(void* peer, int* errorCode) {
    return execute(peer, errorCode, [](NodePeer& node, int& code) { return node.endExecution(code); });
}

int vantoext_peer_cancelExecution(void* peer) {
    if (!peer) return kVantoextNullArgument;
    static_cast<NodePeer*>(peer)->cancelExecution();
    return kVantoextOk;
}

int vantoext_peer_getErrorDetail(void* peer, char* buffer, std::size_t size, std::size_t* needed,
                                 int* errorCode) {
    return withPeer(peer, errorCode, [&](NodePeer& node, int& code) {
        const XMLDocument detail = buildErrorDetail(node.hostHelper(), code, node.describeError(code));
        return copyToBuffer(detail.doc2string(), buffer, size, needed);
    });
}

int vantoext_destroy_peer(void* peer) {
    const std::unique_ptr<NodePeer> owner(static_cast<NodePeer*>(peer));
    return owner ? kVantoextOk : kVantoextNullArgument;
}

int vantoext_cleanup() { return kVantoextOk; }
