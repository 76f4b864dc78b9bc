#include "tools/extract/Documents.h"

#include <stdexcept>

#include "platform/FileSystem.h"
#include "vyrcore/IDocumentProcessor.h"

namespace OVEX::tools {

void addDocuments(IVyrMine& engine, const std::filesystem::path& input, const std::filesystem::path& output) {
    if (platform::fileInfo(input).id == platform::fileInfo(output).id)
        throw std::runtime_error("OUTDIR must not be INPUT");
    // The walk itself passes over the folder, so the documents and their labels are those of a run with
    // OUTDIR elsewhere.
    engine.getDocumentProcessor()->passOverFolder(output);
    engine.addDirectory(input);
}

}  // namespace OVEX::tools
