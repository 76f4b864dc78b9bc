// server-host: scores a table through the scoring component, as a server would.

#include <fstream>
#include <iostream>

#include "hosts/common/CommandLine.h"
#include "hosts/common/Program.h"
#include "hosts/common/Table.h"
#include "hosts/server/Component.h"

namespace OVEX::hosts {
namespace {

using WQZQ_940::FieldInfo;

constexpr const char* kUsage =
    "usage: server-host --model MODEL.xml --in IN.tsv --out OUT.tsv [NAME=VALUE]...\n"
    "Scores the field that text=FIELD names, in each record of IN.tsv, against the categories of\n"
    "MODEL.xml, and writes the records with the categories that selected_categories=PATH names.\n"
    "The settings are listed in docs/server-host.md.\n";

FieldInfo toFieldInfo(const Field& field) {
    switch (field.storage) {
        case Storage::Integer: return {field.name, FieldInfo::STORAGE_INTEGER};
        case Storage::Real: return {field.name, FieldInfo::STORAGE_REAL};
        case Storage::String: break;
    }
    return {field.name, FieldInfo::STORAGE_STRING};
}

Field toField(const FieldInfo& field) {
    if (field.GetStorage() == FieldInfo::STORAGE_INTEGER) return {field.GetFieldName(), Storage::Integer};
    return {field.GetFieldName(), field.IsNumber() ? Storage::Real : Storage::String};
}

// The output file is opened only once the component has accepted its settings and its model.
void writeRows(Component& component, const std::string& path) {
    std::vector<Field> fields;
    for (const FieldInfo& field : component.configure()) fields.push_back(toField(field));
    component.begin();

    OutputFile out(path);
    TableWriter writer(out.stream(), fields);
    for (Record row; out.stream() && component.nextRow(row);) writer.write(row);
    component.end();
    out.commit();
}

void run(const DataFlow& flow, const std::string& outPath) {
    const ComponentLibrary library(flow.libraryPath);
    ServerHost host(flow);
    Component component(library, host);
    try {
        writeRows(component, outPath);
    } catch (...) {
        std::cerr << component.messages();
        throw;
    }
    std::cerr << component.messages();
}

void run(const CommandLine& commandLine) {
    const std::string& modelPath = commandLine.option("--model");
    const std::string& inPath = commandLine.option("--in");
    const std::string& outPath = commandLine.option("--out");
    refuseToOverwrite(modelPath, outPath);
    refuseToOverwrite(inPath, outPath);

    std::string model = readWholeFile(modelPath);
    std::ifstream in = openTable(inPath);
    TableReader reader(in);

    DataFlow flow;
    flow.libraryPath = pluginPath("libmrxscoringzqmodule.so");
    flow.settings = commandLine.settings();
    flow.model = std::move(model);
    for (const Field& field : reader.fields()) flow.inputFields.push_back(toFieldInfo(field));
    flow.readRecord = [&reader](Record& record) { return reader.read(record); };
    run(flow, outPath);
}

}  // namespace
}  // namespace OVEX::hosts

int main(int argc, char** argv) {
    using namespace OVEX::hosts;
    const std::span<const char* const> arguments{argv + 1, argv + argc};
    return runProgram("server-host", kUsage, arguments, [&] {
        run(CommandLine(arguments, {"--model", "--in", "--out"}));
    });
}
