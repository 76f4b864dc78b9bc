#pragma once

#include <cstddef>
#include <string>

#include "nodes/VantoextHost.h"

namespace OVEX::hosts {

/// What the host offers a node's module: XML documents, and information about itself.
class HostServices {
public:
    /// Nodes look for their own files two levels above `libraryPath`.
    explicit HostServices(const std::string& libraryPath);
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    VantoextHostServices& table() { return table_; }

private:
    int getHostInformation(char* buffer, std::size_t size, std::size_t* needed, int* errorCode);
    int newDocument(const char* rootName, VantoextHostElement** document);
    int parseDocument(const char* text, VantoextHostElement** document);

    std::string information_;
    VantoextHostServices table_;
};

}  // namespace OVEX::hosts
