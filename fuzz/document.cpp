// Input: four bytes that choose the options, and a document, which is extracted from and scored.

#include "Engine.h"

namespace OVEX::fuzz {
namespace {

// `options` is a view of its own, which each take shortens by one byte, so the order of the takes
// decides which byte drives which setting. Once it is empty, the remaining choices are 0.
void extract(std::string_view document, std::string_view options) {
    constexpr const char* kOutputModes[] = {"text", "B", "C", "D", "F", "M"};

    test::TestEngine engine;
    engine.preferences.setLanguage(takeLanguage(options));
    engine.preferences.setDocumentType(takeChoice(options, kDocumentTypes));
    // A choice among 256 is the byte itself. Its bits switch the settings below, so 5 sets textual
    // unity and digit extraction, and the whole value also goes to writeDocument.
    const int flags = takeChoice(options, 256);
    engine.preferences.setTextualUnity(flags & 1);
    engine.preferences.setFuzzyGrouping(flags & 2);
    engine.preferences.setExtractDigit(flags & 4);
    engine.preferences.setExtractMailUrl(flags & 8);
    engine.preferences.setSuspendInvalidChar(flags & 16);
    engine.preferences.setGermanFiltering(flags & 32);
    engine.preferences.setCheckValidExtension(false);
    engine.preferences.setApplyTla(true);
    engine.preferences.setTlaOutputMode(kOutputModes[takeChoice(options, std::size(kOutputModes))]);
    writeFiles(engine, englishFiles());
    engine.load();
    engine->addDirectory(writeDocument(engine.folder, flags, document));
    runAndReadResults(engine);
}

void score(const std::string& document) {
    static const test::TempFolder folder;
    static test::RecordingCallback callback;
    // The scorer is built in the first run and kept, which is why messages and documents are
    // cleared before each text. The folder and callback are declared before it and so are
    // destroyed after it.
    static const auto scorer = [] {
        std::unique_ptr<IModelScorer> made{ModelScorerFactory::createModelScorer(callback)};
        made->setWorkDir(folder.path() + '/');
        made->setResourceWithXMLFile(OVEX_SOURCE_DIR "/examples/categories.xml");
        return made;
    }();
    callback.messages.clear();
    scorer->clearDocuments();
    scorer->addPlainText(document);
    test::walk(scorer->score(0, false, nullptr), [](IScoredDocument& segment) {
        for (auto* categories = segment.getMatchedCategories(); categories->hasMore();)
            test::walk(categories->next()->createContributorsIterator(), [](IContributor&) {});
    });
}

}  // namespace

void readInput(std::string_view input) {
    // substr stops at the end of a short input: two bytes give two options and an empty document.
    const std::string_view options = input.substr(0, 4);
    input.remove_prefix(options.size());
    score(std::string(input));
    extract(input, options);
}

}  // namespace OVEX::fuzz
