// What the fuzzers that run the whole engine share.
#pragma once

#include "Fuzzer.h"
#include "platform/FileSystem.h"
#include "rulegrader/IModelScorer.h"
#include "support/TestEngine.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX::fuzz {

inline constexpr char kSampleText[] =
    "Mr. John Smith of Acme Inc. paid $25 on March 3, 2004, i.e. 15% more. The room was very dirty, "
    "the rude waiter's cars are great.\n\nTitle: <abstract>Apple pie in Paris</abstract> is not good!";

inline constexpr int kDocumentTypes = 5;
inline constexpr const char* kDocumentNames[] = {"texts/a.txt", "texts/a.html", "texts/a.xml", "texts/a.eml"};

inline std::string englishFiles() {
    return platform::readFile(OVEX_SOURCE_DIR "/fuzz/seeds/resources/english").value();
}

/// Writes the files of a bundle, in which a line "==> name" opens each.
inline void writeFiles(test::NativeResourceBuilder& resources, std::string_view bundle) {
    takeUntil(bundle, "==> ");
    while (!bundle.empty()) {
        const std::string name = takeUntil(bundle, "\n");
        const std::string content = takeUntil(bundle, "==> ");
        // A name that the file system refuses is just a missing file.
        if (name.find_first_of("/\\") == std::string::npos)
            (void)platform::writeFile(resources.folder.path(name), content);
    }
}

/// Resources may name any output file, and a fuzzer must stay in its own folder.
inline bool writesElsewhere(IVyrMine& engine) {
    return std::string(engine.getResource()->getTlaOutputFile()).find_first_of("/\\") != std::string::npos;
}

inline void runAndReadResults(test::TestEngine& engine) {
    if (writesElsewhere(*engine.engine)) return;
    engine.run();
    engine.leadTerms();
    engine.relations();
}

}  // namespace OVEX::fuzz
