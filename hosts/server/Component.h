#pragma once

#include <string>
#include <vector>

#include "hosts/common/Table.h"
#include "hosts/server/ComponentLibrary.h"
#include "hosts/server/ServerHost.h"

namespace OVEX::hosts {

/// One component of a library, driven through its exports. An operation that the component fails
/// throws StatusException, and messages() then says why.
class Component {
public:
    /// Initialises the library and creates the component. Both arguments must outlive it.
    Component(const ComponentLibrary& library, ServerHost& host);
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component();

    /// Gives the fields of the output rows.
    const std::vector<WQZQ_940::FieldInfo>& configure();
    void begin();
    /// False when the component answers that it has no more records.
    bool nextRow(Record& row);
    void end();

    /// One line for each message, such as "error 1003: text".
    std::string messages() const;

    MrxScoringPeer* handle() const { return component_; }

private:
    void check(int status, const char* operation) const;
    void readValue(std::size_t index, Value& cell);

    const ComponentLibrary& library_;
    ServerHost& host_;
    MrxScoringPeer* component_ = nullptr;
    std::vector<WQZQ_940::FieldInfo> fields_;
    int errorCode_ = 0;
};

}  // namespace OVEX::hosts
