#pragma once

#include <optional>
#include <string>
#include <vector>

#include "hosts/workbench/HostServices.h"
#include "hosts/workbench/NodeLibrary.h"
#include "hosts/workbench/PeerHost.h"

namespace OVEX::hosts {

/// One peer of a plug-in, with the host around it, driven through the plug-in's exports alone. The
/// steps return the node's VantoextStatus. Only cancel() may be called from another thread.
class Node {
public:
    struct Options {
        /// By default, the first kind that the node accepts.
        std::optional<PeerKind> kind = {};
        /// The folder in which the node looks for its own files; by default, the one above its library's.
        std::string installationRoot = {};
    };

    /// Loads the plug-in and creates the peer. Throws std::runtime_error when either fails.
    Node(const std::string& libraryPath, NodeSetup nodeSetup, const Options& options);
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    /// Also reads the data model, when the node has one.
    int configure();
    int begin();
    /// Fills `record` when it returns kVantoextOk. A node that has no records is at their end.
    int next(Record& record);
    int end();
    void cancel() { library_.cancelExecution(peer_); }

    PeerKind kind() const { return kind_; }
    /// The output fields after configure(). Dates and times count as integers.
    const std::vector<Field>& fields() const { return fields_; }
    /// The DataModel document after configure().
    const std::string& dataModel() const { return dataModel_; }
    /// What the last step gave as its error code.
    int errorCode() const { return errorCode_; }
    /// What the node's error detail says of an error code; empty when it says nothing or cannot be read.
    std::string errorText(int errorCode) const;

    NodeSetup& setup() { return setup_; }

    /// For calls that have no step above. A changed table entry takes effect at once.
    const NodeLibrary& exports() const { return library_; }
    void* peer() const { return peer_; }
    VantoextHostServices& servicesTable() { return services_.table(); }
    PeerHost& tables() { return host_; }

private:
    void createPeer(std::optional<PeerKind> wanted);
    int readDataModel();

    NodeSetup setup_;
    HostServices services_;
    PeerHost host_{setup_};
    NodeLibrary library_;
    PeerKind kind_ = PeerKind::dataReader;
    void* peer_ = nullptr;
    bool executing_ = false;
    int errorCode_ = 0;
    std::string dataModel_;
    std::vector<Field> fields_;
};

}  // namespace OVEX::hosts
