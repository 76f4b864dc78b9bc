// Input: the files of a resource directory, with which the engine then analyses a text.

#include "Engine.h"

void OVEX::fuzz::readInput(std::string_view input) {
    test::TestEngine engine;
    engine.useTwoPasses();
    const std::string directory = engine.directory();
    writeFiles(engine, input);
    engine->loadNativeResources(directory, {}, {});
    engine->addText(kSampleText);
    runAndReadResults(engine);
}
