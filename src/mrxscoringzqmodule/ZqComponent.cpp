/*
 * Exposes MrxScoringPeer to the host as plain functions that answer with status codes. The host
 * pointer is stored by the initialising call and handed to each component at its creation, so
 * initialising has to come first. Most calls on a component go through one wrapper, which checks
 * the pointer and keeps exceptions from crossing into the host; the remaining ones do their own
 * checks. The component belongs to the caller until it is given back to the destroying call.
 */
#include "mrxscoringzqmodule/ZqComponent.h"

#include <atomic>
#include <new>

#include "mrxscoringzqmodule/MrxScoringPeer.h"

namespace {

using OVEX::MrxScoringPeer;
using namespace ZqCppHelperV1;

// Shared by the whole module and atomic, so a component may be created on another thread than the
// one that initialised.
std::atomic<ZQHost*> storedHost = nullptr;

void store(int* errorCode, int detail) {
    if (errorCode) *errorCode = detail;
}

/// Runs an operation of the component, which always gets a place for its detail code, and turns
/// whatever it throws into a status.
template <typename Operation>
int guarded(MrxScoringPeer* component, int* errorCode, Operation operation) try {
    // The detail code is left untouched on this path, since no operation has run.
    if (!component) return ZQ_NULL_ARGUMENT;
    int ignored = 0;
    // Operations can write their detail without a check, even when the caller passed no place for
    // it.
    int* const detail = errorCode ? errorCode : &ignored;
    try {
        return operation(detail);
    } catch (...) {
        // Still inside the outer try: if reporting the failure throws as well, the outer handler
        // answers ZQ_FAILED.
        return component->reportFailure(detail);
    }
} catch (...) {
    return ZQ_FAILED;
}

}  // namespace

int zq_initialise(ZQHost* host) {
    if (!host) return ZQ_NULL_ARGUMENT;
    storedHost = host;
    return ZQ_OK;
}

int zq_getModuleInformation(char* buffer, std::size_t size, std::size_t* needed, int*) try {
    // Has to succeed before the static document functions of HostHelper are used below.
    if (!HostHelper::create(storedHost)) return ZQ_FAILED;
    XMLDocument information = HostHelper::createNew("ModuleInformation");
    information.addElement("Module")
        .addAttribute("name", "MrxScoringData")
        .addAttribute("provider", "plexa")
        .addAttribute("version", "1.0.0.0")
        .addAttribute("copyright", "Copyright (c) the OVEX authors");
    return BufferHelper::copy(HostHelper::doc2string(information), buffer, size, needed);
} catch (...) {
    return ZQ_FAILED;
}

// When the constructor throws, the assignment never happens and the caller's pointer keeps its
// former value. Only running out of memory gets a detail code; other exceptions give the bare
// status.
int zq_create_component(ZQContext* context, void*, MrxScoringPeer** component, int* errorCode) try {
    if (!component) return ZQ_NULL_ARGUMENT;
    *component = new MrxScoringPeer(context, storedHost);
    return ZQ_OK;
} catch (const std::bad_alloc&) {
    store(errorCode, ZQ_DETAIL_CREATE_FAILED);
    return ZQ_FAILED;
} catch (...) {
    return ZQ_FAILED;
}

int zq_component_configure(MrxScoringPeer* component, int* errorCode) {
    // The return type is spelled out because the two returns need not have the same type, which a
    // lambda could not deduce.
    return guarded(component, errorCode, [=](int* detail) -> int {
        // The host hears of the configuration only after it has succeeded. From then on the answer
        // to that report is the status of the whole call.
        if (const ZqStatus status = component->Configure(detail); status != ZQ_OK) return status;
        static constexpr int kConfigured[] = {13};
        const ZQContext& context = component->GetZQContextHandle();
        return context.report(context.handle, kConfigured, std::size(kConfigured), detail);
    });
}

int zq_component_getDataModel(MrxScoringPeer* component, char* buffer, std::size_t size, std::size_t* needed,
                              int* errorCode) {
    return guarded(component, errorCode,
                   [=](int* detail) { return component->GetDataModel(buffer, size, needed, detail); });
}

// Neither the buffer nor the size is written: the status alone carries the answer.
int zq_component_getExecutionRequirements(MrxScoringPeer* component, char*, std::size_t, std::size_t*, int*) {
    return component ? ZQ_NO_REQUIREMENTS : ZQ_NULL_ARGUMENT;
}

int zq_component_beginExecution(MrxScoringPeer* component, ZQProgress* progress, int* errorCode) {
    return guarded(component, errorCode, [=](int* detail) {
        // The iterator is fetched inside the wrapper, so a failure to get it becomes a status too.
        return component->BeginExecution(component->GetInputIterator(0), progress, detail);
    });
}

int zq_component_nextRecord(MrxScoringPeer* component, int* errorCode) {
    return guarded(component, errorCode, [=](int* detail) { return component->NextRecord(detail); });
}

int zq_component_getRecordValue(MrxScoringPeer* component, std::size_t index, void** value,
                                std::size_t* length, int* errorCode) {
    // Checked ahead of the wrapper, which knows only about the component.
    if (!value || !length) return ZQ_NULL_ARGUMENT;
    return guarded(component, errorCode,
                   [=](int* detail) { return component->GetRecordValue(index, value, length, detail); });
}

int zq_component_getRecordOneRowInOneRowOut(MrxScoringPeer* component, std::uint64_t* out) {
    if (!component || !out) return ZQ_NULL_ARGUMENT;
    *out = component->isOneRowInOneRowOut() ? 1 : 0;
    return ZQ_OK;
}

int zq_component_getMessages(MrxScoringPeer* component, char* buffer, std::size_t size, std::size_t* needed,
                             int* errorCode) {
    // Differs from the other calls, which answer ZQ_NULL_ARGUMENT: a caller that reads messages
    // until there are no more simply stops.
    if (!component) return ZQ_NO_MORE_RECORDS;
    return guarded(component, errorCode,
                   [=](int*) { return component->GetErrorDetail(buffer, size, needed); });
}

int zq_component_endExecution(MrxScoringPeer* component, int* errorCode) {
    return guarded(component, errorCode, [=](int* detail) { return component->EndExecution(detail); });
}

int zq_component_cancelExecution(MrxScoringPeer* component, int* errorCode) {
    return guarded(component, errorCode, [=](int* detail) { return component->CancelExecution(detail); });
}

int zq_destroy_component(MrxScoringPeer* component, int* errorCode) try {
    if (!component) return ZQ_NULL_ARGUMENT;
    // The execution is ended whether or not the host did so itself. The status it returns is
    // dropped; only an exception makes this call fail.
    component->EndExecution(errorCode);
    delete component;
    return ZQ_OK;
} catch (...) {
    store(errorCode, ZQ_DETAIL_DESTROY_FAILED);
    return ZQ_FAILED;
}

// The stored host is not cleared here.
int zq_cleanup() { return ZQ_OK; }
