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

/// Writes a document under the extension that the top two bits of `flags` choose, and gives its folder.
/// A file that is added by its own name may be a document list, and lead anywhere.
inline std::string writeDocument(const test::TempFolder& folder, int flags, std::string_view document) {
    constexpr const char* kExtensions[] = {"txt", "html", "xml", "eml"};
    const std::string extension = kExtensions[flags >> 6];
    folder.write(extension + "/document." + extension, document);
    return folder.path(extension);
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
