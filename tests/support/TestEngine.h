#pragma once

#include <memory>
#include <string>

#include "support/EngineResults.h"
#include "support/NativeResourceBuilder.h"
#include "vyrcore/IVyrMine.h"

namespace OVEX::test {

/// An engine with a native resource directory. A test that uses it links vyrm_api.
struct TestEngine : NativeResourceBuilder {
    TestEngine() { engine->setWorkDir(folder.path() + '/'); }

    IVyrMine* operator->() { return engine.get(); }

    /// Loads the directory as it is now.
    void load() { engine->loadNativeResources(directory(), {}, {}); }

    /// The native resource takes two passes only for text links together with fuzzy grouping.
    void useTwoPasses() {
        preferences.setApplyTla(true);
        preferences.setFuzzyGrouping(true);
    }

    void add(const Lines& texts) {
        for (const std::string& text : texts) engine->addText(text);
    }

    void run() {
        engine->extractDocuments();
        engine->group();
        engine->indexDocuments(false);
    }

    Lines leadTerms() { return leadTermsOf(*engine); }
    Lines relations() { return relationsOf(*engine); }

    std::unique_ptr<IVyrMine> engine{VyrMineFactory::createVyrMine(callback, 0)};
};

}  // namespace OVEX::test
