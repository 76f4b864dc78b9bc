// The exports of libmrxscoringzqmodule, in the order in which a host calls them.
//
// Each returns a ZqStatus and lets no exception out; zq_component_getMessages says what went wrong.
// A null component gives ZQ_NULL_ARGUMENT. One thread at a time drives a component, but any thread
// may cancel it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/Export.h"
#include "mrxscoringzqmodule/ZqHost.h"

namespace OVEX {
class MrxScoringPeer;
}

/// The ModuleInformation document. Hosts bind this one function by its C++ name.
OVEX_API int zq_getModuleInformation(char* buffer, std::size_t size, std::size_t* needed, int* errorCode);

extern "C" {

/// `host` must outlive the components that are created after this call.
OVEX_API int zq_initialise(ZQHost* host);

/// The host ends the component with zq_destroy_component.
OVEX_API int zq_create_component(ZQContext* context, void* unused, OVEX::MrxScoringPeer** component,
                                 int* errorCode);

/// Reads the settings and builds the output data model.
OVEX_API int zq_component_configure(OVEX::MrxScoringPeer* component, int* errorCode);

/// The input's data model with the component's own fields appended.
OVEX_API int zq_component_getDataModel(OVEX::MrxScoringPeer* component, char* buffer, std::size_t size,
                                       std::size_t* needed, int* errorCode);

/// Answers ZQ_NO_REQUIREMENTS and leaves the buffer alone.
OVEX_API int zq_component_getExecutionRequirements(OVEX::MrxScoringPeer* component, char* buffer,
                                                   std::size_t size, std::size_t* needed, int* errorCode);

/// Loads the model from the host's container "plexaml" and starts a run over input 0.
OVEX_API int zq_component_beginExecution(OVEX::MrxScoringPeer* component, ZQProgress* progress,
                                         int* errorCode);

/// Makes the next output row current. Under a host whose name holds "Stenvale", ZQ_NO_MORE_RECORDS
/// ends the run; under any other it also closes the rows of each input record.
OVEX_API int zq_component_nextRecord(OVEX::MrxScoringPeer* component, int* errorCode);

/// A value of the current row, laid out as for ZQIterator. It is valid until the next row.
OVEX_API int zq_component_getRecordValue(OVEX::MrxScoringPeer* component, std::size_t index, void** value,
                                         std::size_t* length, int* errorCode);

/// 1 in the scoring mode Fields, 0 in the mode Records.
OVEX_API int zq_component_getRecordOneRowInOneRowOut(OVEX::MrxScoringPeer* component, std::uint64_t* out);

/// <Messages><Message type="3" code="1003"><Argument>…</Argument></Message>…</Messages>.
/// A null component gives ZQ_NO_MORE_RECORDS.
OVEX_API int zq_component_getMessages(OVEX::MrxScoringPeer* component, char* buffer, std::size_t size,
                                      std::size_t* needed, int* errorCode);

OVEX_API int zq_component_endExecution(OVEX::MrxScoringPeer* component, int* errorCode);

/// The run answers ZQ_CANCELLED before it reads another record.
OVEX_API int zq_component_cancelExecution(OVEX::MrxScoringPeer* component, int* errorCode);

OVEX_API int zq_destroy_component(OVEX::MrxScoringPeer* component, int* errorCode);

OVEX_API int zq_cleanup();

}  // extern "C"
