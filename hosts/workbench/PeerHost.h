#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hosts/common/CommandLine.h"
#include "hosts/common/Table.h"
#include "nodes/VantoextHost.h"

namespace OVEX::hosts {

/// A StatusDetail document from a node. What it does not hold is empty.
struct NodeMessage {
    std::string severity;
    std::string code;
    std::string subCode;
    std::string text;
    std::string parameter;  ///< Stands for "{0}" in the text.
};

/// What surrounds one node. The node sees a change the next time that it asks.
struct NodeSetup {
    std::vector<Setting> settings = {};
    std::vector<Field> inputFields = {};
    /// The input's DataModel document, in place of the one that describes `inputFields`.
    std::optional<std::string> inputDataModel = {};
    /// Gives the next input record, or false. When it throws, the node's input fails.
    std::function<bool(Record&)> readRecord = {};
    /// The file of a node that writes one.
    std::string outputPath = {};
    std::function<void(const NodeMessage&)> onMessage = {};
    /// Whether the node may read a file. Without it, it may read all.
    std::function<bool(const std::string&)> mayRead = {};
};

/// The tables through which one peer reaches its NodeSetup, which must outlive them.
class PeerHost {
public:
    explicit PeerHost(const NodeSetup& setup);
    PeerHost(const PeerHost&) = delete;
    PeerHost& operator=(const PeerHost&) = delete;

    VantoextHostPeer& peerTable() { return peerTable_; }
    VantoextHostIterator& inputTable() { return inputTable_; }
    VantoextHostProgress& progressTable() { return progressTable_; }

private:
    int getParameters(char* buffer, std::size_t size, std::size_t* needed, int* errorCode);
    int getInputDataModel(char* buffer, std::size_t size, std::size_t* needed, int* errorCode);
    int getContainerPath(const char* key, char* buffer, std::size_t size, std::size_t* needed,
                         int* errorCode);
    int checkFileAccess(const char* path, int mode, char* buffer, std::size_t size, std::size_t* needed,
                        int* errorCode);
    int nextRecord(int* errorCode);
    int getRecordValue(std::size_t index, const void** data, std::size_t* length, int* errorCode);
    int sendStatus(const char* statusXml, std::size_t length, int* errorCode);

    const NodeSetup& setup_;
    Record record_;
    VantoextHostPeer peerTable_{};
    VantoextHostIterator inputTable_;
    VantoextHostProgress progressTable_;
};

}  // namespace OVEX::hosts
