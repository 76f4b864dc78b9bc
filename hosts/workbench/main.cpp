// workbench-host: runs one node, as a workbench would.

#include <atomic>
#include <cerrno>
#include <fstream>
#include <iostream>
#include <optional>

#include "common/strings/Strings.h"
#include "hosts/common/Program.h"
#include "hosts/workbench/Node.h"
#include "platform/FileSystem.h"
#include "platform/InterruptScope.h"
#include "platform/ReplacedFiles.h"

namespace OVEX::hosts {
namespace {

constexpr const char* kUsage =
    "usage: workbench-host NODE [--in IN.tsv] --out OUT [NAME=VALUE]...\n"
    "Runs one node: NODE is feedsource, ovexmodel, dirlister or linkpage. Its settings are\n"
    "NAME=VALUE pairs, listed in docs/hosts.md; a data reader writes its records to OUT.tsv.\n";

/// What a node's message means when it carries a number and no text.
struct CountedMessage {
    std::string_view node;
    std::string_view code;
    std::string_view text;
};

constexpr CountedMessage kCountedMessages[] = {
    {"dirlister", "10", "{0} files read so far"},
};

std::string textOf(std::string_view nodeName, const NodeMessage& message) {
    if (!message.text.empty()) return message.text;
    for (const CountedMessage& counted : kCountedMessages) {
        if (counted.node == nodeName && counted.code == message.code) return std::string(counted.text);
    }
    return message.parameter;
}

void print(std::string_view nodeName, const NodeMessage& message) {
    std::string text = textOf(nodeName, message);
    if (!message.parameter.empty()) replaceAll(text, "{0}", message.parameter);
    std::cerr << (message.severity.empty() ? "message" : message.severity);
    if (!message.code.empty() && message.code != "0") std::cerr << ' ' << message.code;
    std::cerr << ": " << text << '\n';
}

void check(const Node& node, const std::string& step, int status) {
    if (status == kVantoextOk) return;
    std::string reason = step + " failed with status " + std::to_string(status);
    if (node.errorCode() != 0) {
        reason += ", error code " + std::to_string(node.errorCode());
        if (const std::string text = node.errorText(node.errorCode()); !text.empty()) reason += ": " + text;
    }
    throw std::runtime_error(reason);
}

// A node may wait here for a program of its own, which would live on if this one were simply killed.
void begin(Node& node) {
    std::atomic<bool> interrupted = false;
    const platform::InterruptScope scope([&] {
        interrupted = true;
        node.cancel();
    });
    const int status = node.begin();
    if (interrupted) throw std::runtime_error("interrupted");
    check(node, "starting", status);
}

bool next(Node& node, Record& record) {
    const int status = node.next(record);
    if (status != kVantoextEndOfData) check(node, "reading a record", status);
    return status == kVantoextOk;
}

void writeRecords(Node& node, OutputFile& out) {
    TableWriter writer(out.stream(), node.fields());
    for (Record record; out.stream() && next(node, record);) writer.write(record);
}

void run(const std::string& nodeName, NodeSetup setup) {
    const std::string library = pluginPath("lib" + nodeName + ".so");
    if (!platform::isFile(library))
        throw UsageError("there is no node called " + nodeName + " in " + library);
    // A node may report a fatal status and then end its records as usual.
    bool fatal = false;
    // The part that a node writes its document to, which the user knows as the output.
    std::string documentPart;
    setup.onMessage = [&fatal, &nodeName, &documentPart, &output = setup.outputPath](NodeMessage message) {
        if (!documentPart.empty()) replaceAll(message.text, documentPart, output);
        print(nodeName, message);
        fatal = fatal || message.severity == "fatal";
    };

    Node node(library, setup, {});
    check(node, "configuring", node.configure());
    // A node that writes a document of its own writes it beside the earlier one.
    platform::ReplacedFiles document;
    if (node.kind() != PeerKind::dataReader)
        documentPart = node.setup().outputPath = document.add(setup.outputPath);
    begin(node);
    // The output replaces an earlier one only once the whole run has gone well.
    std::optional<OutputFile> table;
    if (node.kind() == PeerKind::dataReader) {
        writeRecords(node, table.emplace(setup.outputPath));
    } else {
        for (Record unwanted; next(node, unwanted);) continue;
    }
    check(node, "ending", node.end());
    if (fatal) throw std::runtime_error("the node reported a fatal error");
    if (table) table->commit();
    if (!document.commit()) throw cannot("write", setup.outputPath, errno);
}

void run(std::span<const char* const> arguments) {
    if (arguments.empty() || !isAsciiLetter(arguments.front()[0]) || containsChar(arguments.front(), '=') ||
        containsChar(arguments.front(), '/')) {
        throw UsageError("the first argument must name a node");
    }
    const CommandLine commandLine(arguments.subspan(1), {"--in", "--out"});
    NodeSetup setup{.settings = commandLine.settings(), .outputPath = commandLine.option("--out")};
    if (!commandLine.has("--in")) return run(arguments.front(), setup);

    const std::string& inPath = commandLine.option("--in");
    refuseToOverwrite(inPath, setup.outputPath);
    std::ifstream in = openTable(inPath);
    TableReader reader(in);
    setup.inputFields = reader.fields();
    setup.readRecord = [&reader](Record& record) {
        try {
            return reader.read(record);
        } catch (const TableError& error) {
            // The node learns only that its input has failed.
            std::cerr << "error: input table, " << error.what() << '\n';
            throw;
        }
    };
    run(arguments.front(), setup);
}

}  // namespace
}  // namespace OVEX::hosts

int main(int argc, char** argv) {
    using namespace OVEX::hosts;
    const std::span<const char* const> arguments{argv + 1, argv + argc};
    return runProgram("workbench-host", kUsage, arguments, [&] { run(arguments); });
}
