// What a workbench node exports, in the order in which a host uses it.
//
// Every node exports the same names, so a host loads each one privately and looks them up. All return
// a VantoextStatus and none throws. One that gives text sets `*needed` to its length plus one, and
// leaves the buffer alone and returns kVantoextBufferTooSmall when that exceeds `size`. A peer is
// driven by one thread at a time, except that vantoext_peer_cancelExecution may come from any.
#pragma once

#include <cstddef>

#include "common/Export.h"
#include "nodes/VantoextHost.h"

extern "C" {

OVEX_API int vantoext_initialise(VantoextHostServices* services);
OVEX_API int vantoext_getModuleInformation(char* buffer, std::size_t size, std::size_t* needed,
                                           int* errorCode);

/// `peerKind` is a PeerKind. The host ends `*peer` with vantoext_destroy_peer.
OVEX_API int vantoext_create_peer(VantoextHostPeer* hostPeer, int peerKind, void* reserved, void** peer,
                                  int* errorCode);
/// Reads the settings. It may be called again.
OVEX_API int vantoext_peer_configure(void* peer, int* errorCode);
OVEX_API int vantoext_peer_getDataModel(void* peer, void* reserved, char* buffer, std::size_t size,
                                        std::size_t* needed);
OVEX_API int vantoext_peer_getExecutionRequirements(void* peer, char* buffer, std::size_t size,
                                                    std::size_t* needed);

/// Both tables must stay valid until the execution is ended.
OVEX_API int vantoext_peer_beginExecution(void* peer, VantoextHostIterator* input,
                                          VantoextHostProgress* progress, int* errorCode);
/// kVantoextOk when a record is ready, kVantoextEndOfData after the last.
OVEX_API int vantoext_peer_nextRecord(void* peer, int* errorCode);
/// `fieldIndex` is a position in the data model. The value is the peer's and lives until the next record.
OVEX_API int vantoext_peer_getRecordValue(void* peer, std::size_t fieldIndex, const void** data,
                                          std::size_t* length, int* errorCode);
OVEX_API int vantoext_peer_endExecution(void* peer, int* errorCode);
/// Returns at once. It holds until the next execution begins.
OVEX_API int vantoext_peer_cancelExecution(void* peer);
/// The ErrorDetail document for the code that the host passes in `*errorCode`.
OVEX_API int vantoext_peer_getErrorDetail(void* peer, char* buffer, std::size_t size, std::size_t* needed,
                                          int* errorCode);

OVEX_API int vantoext_destroy_peer(void* peer);
OVEX_API int vantoext_cleanup();

// Only the text-model node has these four. They do nothing.
OVEX_API int vantoext_peer_beginInteraction();
OVEX_API int vantoext_peer_endInteraction();
OVEX_API int vantoext_peer_request();
OVEX_API int vantoext_peer_getRequestReply();

}  // extern "C"

/// Writes nothing. Hosts know it by its decorated name; the file-list node does not have it.
OVEX_API unsigned int vantoext_peer_getRequiredInputFields(void* peer, char* buffer, std::size_t size,
                                                           std::size_t* needed, int* errorCode);
