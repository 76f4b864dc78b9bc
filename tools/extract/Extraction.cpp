#include "tools/extract/Extraction.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "tools/extract/Documents.h"
#include "tools/extract/Results.h"
#include "tools/extract/Tables.h"
#include "vyrcore/IVyrMine.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX::tools {
namespace {

namespace fs = std::filesystem;

void analyze(IVyrMine& engine, const fs::path& resources, const fs::path& input, const Results& results) {
    engine.setWorkDir(results.workFolder());
    if (fs::is_directory(resources))
        engine.loadNativeResources(resources / "", resources / "", "");
    else
        engine.loadResourcesFromFile(resources);
    addDocuments(engine, input, results.folder());
    // The resource's file rules (extensions, excluded folders, dates) apply here; extraction reads only
    // the documents that they admit.
    engine.preprocessDocuments();
    engine.extractDocuments();
    engine.group();
    engine.indexDocuments(false);
}

}  // namespace

// The engine ends its text-link file as it goes away, so it goes before the results are put in place.
void extract(ICallback& console, const fs::path& resources, const fs::path& input, const fs::path& output) {
    for (const fs::path& path : {resources, input})
        if (!fs::exists(path)) throw std::runtime_error(path.string() + " does not exist");
    Results results(output);
    std::unique_ptr<IVyrMine> engine{VyrMineFactory::createVyrMine(console, 0)};
    analyze(*engine, resources, input, results);
    writeTables(*engine, results);
    const std::string textLinks = engine->getResource()->getTlaOutputFile();
    engine.reset();
    results.takeEngineFile(textLinks);
    results.putInPlace();
}

}  // namespace OVEX::tools
