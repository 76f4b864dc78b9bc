#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/CommandLine.h"
#include "hosts/common/Table.h"
#include "hosts/server/helper/FieldInfo.h"
#include "mrxscoringzqmodule/ZqHost.h"

namespace OVEX::hosts {

/// What the host offers one component.
struct DataFlow {
    /// The name that makes a component walk the input by itself.
    std::string applicationName = "Stenvale server-host";
    std::string libraryPath;
    std::vector<Setting> settings;
    /// The document in the container "plexaml".
    std::string model;
    std::vector<WQZQ_940::FieldInfo> inputFields;
    /// Gives the next input record, or false at the end. It may throw.
    std::function<bool(Record&)> readRecord;
};

/// The host's side of the component interface: the records of functions that serve one DataFlow.
class ServerHost {
public:
    /// `flow` must outlive the host, and is read afresh by each call of the component.
    explicit ServerHost(const DataFlow& flow);
    ServerHost(const ServerHost&) = delete;
    ServerHost& operator=(const ServerHost&) = delete;

    ZQHost& host() { return host_; }
    ZQContext& context() { return context_; }

    /// An exception cannot cross the component, which sees ZQ_FAILED in its place. This throws it again.
    void rethrowFailure() const;

private:
    template <auto kOperation>
    struct Entry;

    int getHostInformation(char* buffer, std::size_t size, std::size_t* needed, int*);
    int getContextInformation(char* buffer, std::size_t size, std::size_t* needed, int*);
    int getParameters(char* buffer, std::size_t size, std::size_t* needed, int*);
    int getInputDataModel(std::size_t input, char* buffer, std::size_t size, std::size_t* needed, int*);
    int report(const int* values, std::size_t count, int*);

    int getInputIterator(std::size_t input, ZQIterator** iterator, int*);
    int nextRecord(int*);
    int getRecordValue(std::size_t index, void** value, std::size_t* length, int*);

    int openContainer(const char* name, ZQContainer** container, int*);
    int openItem(std::size_t index, const char* name, ZQItem** item, int*);
    int readMetadata(char* buffer, std::size_t size, std::size_t* needed, int*);
    int read(char* buffer, std::size_t size, std::size_t* bytesRead, int*);
    int close(int*);

    const DataFlow& flow_;
    ZQHost host_{};
    ZQContext context_{};
    ZQIterator iterator_{};
    ZQContainer container_{};
    ZQItem item_{};

    Record record_;
    std::string_view unreadModel_;
    std::exception_ptr failure_;
};

}  // namespace OVEX::hosts
