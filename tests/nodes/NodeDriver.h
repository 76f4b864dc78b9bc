#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hosts/workbench/Node.h"

namespace OVEX::test {

/// The file of a plug-in in the build tree.
std::string nodePath(std::string_view name);

/// What came of one run.
struct NodeRun {
    int status = kVantoextOk;  ///< Of the first step that failed; reaching the end of the records is success.
    int errorCode = 0;
    std::vector<hosts::Record> records;
    /// Each as "severity: text".
    std::vector<std::string> messages;
    /// The same messages in full.
    std::vector<hosts::NodeMessage> details;
};

/// A node of the build tree, under the workbench host:
///
///     NodeDriver node("linkpage", {.settings = {{"doc_field", "path"}}, .outputPath = page});
///     node.setInput({{"path"}}, {{"/a.txt"}, {"/b.txt"}});
///     const NodeRun run = node.run();
class NodeDriver : public hosts::Node {
public:
    explicit NodeDriver(std::string_view name, hosts::NodeSetup nodeSetup = {}, const Options& options = {})
        : Node(nodePath(name), std::move(nodeSetup), options) {}

    /// The records are given once: set them again for another run.
    void setInput(std::vector<hosts::Field> inputFields, std::vector<hosts::Record> records);

    /// Configures the node and, when that succeeds, executes it.
    NodeRun run();
    /// Begins, reads all records and ends. The setup's own onMessage is still called.
    NodeRun execute();
};

}  // namespace OVEX::test
