/*
 * Loads a plug-in and looks up its node exports during construction, so a finished object holds a
 * non-null pointer for each export in its macro list. Construction stops with an exception at the
 * first export that is missing.
 */
#pragma once

#include <stdexcept>
#include <string>

#include "nodes/Vantoext.h"
#include "platform/SharedLibrary.h"

namespace OVEX::hosts {

/// A loaded plug-in, and the exports that every node has.
class NodeLibrary {
    // The load is tested first, so a file that failed to load is reported with the library's own
    // error and not as lacking an export.
    template <typename Function>
    Function* require(const char* name) const {
        if (!library_.isLoaded()) throw std::runtime_error(library_.error());
        Function* function = library_.find<Function>(name);
        if (!function) throw std::runtime_error(std::string("not a workbench node: it lacks ") + name);
        return function;
    }

    // Must stay above the export pointers: members are initialised in declaration order, and their
    // initialisers search this library through require().
    platform::SharedLibrary library_;

public:
    /// Throws std::runtime_error when the file cannot be loaded or is not a node.
    explicit NodeLibrary(const std::string& path) : library_(path) {}

    bool hasExport(const char* name) const { return library_.find<void()>(name) != nullptr; }

// The createPeer line, for example, becomes a const pointer typed by the declaration of
// vantoext_create_peer and filled by require("vantoext_create_peer").
#define OVEX_NODE_EXPORT(member, name) decltype(name)* const member = require<decltype(name)>(#name)
    OVEX_NODE_EXPORT(initialise, vantoext_initialise);
    OVEX_NODE_EXPORT(getModuleInformation, vantoext_getModuleInformation);
    OVEX_NODE_EXPORT(createPeer, vantoext_create_peer);
    OVEX_NODE_EXPORT(configure, vantoext_peer_configure);
    OVEX_NODE_EXPORT(getDataModel, vantoext_peer_getDataModel);
    OVEX_NODE_EXPORT(getExecutionRequirements, vantoext_peer_getExecutionRequirements);
    OVEX_NODE_EXPORT(beginExecution, vantoext_peer_beginExecution);
    OVEX_NODE_EXPORT(nextRecord, vantoext_peer_nextRecord);
    OVEX_NODE_EXPORT(getRecordValue, vantoext_peer_getRecordValue);
    OVEX_NODE_EXPORT(endExecution, vantoext_peer_endExecution);
    OVEX_NODE_EXPORT(cancelExecution, vantoext_peer_cancelExecution);
    OVEX_NODE_EXPORT(getErrorDetail, vantoext_peer_getErrorDetail);
    OVEX_NODE_EXPORT(destroyPeer, vantoext_destroy_peer);
    OVEX_NODE_EXPORT(cleanup, vantoext_cleanup);
#undef OVEX_NODE_EXPORT
};

}  // namespace OVEX::hosts
