// Input: the XML of a text model, which is read, written, merged, and used to extract and score.

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "Engine.h"
#include "common/encoding/Encodings.h"
#include "plexaml/PlexaML.h"

void OVEX::fuzz::readInput(std::string_view input) try {
    const std::string xml(input);
    PlexaML model;
    model.parseFromString(xml, kEncodingWindows1252);
    std::string written;
    model.writeToString(written);
    PlexaML copy;
    copy.parseFromString(written, kEncodingWindows1252);
    copy.merge(model, false);

    test::TestEngine engine;
    engine->loadResourcesFromString(xml);
    if (writesElsewhere(*engine.engine)) return;
    engine->addText(kSampleText);
    runAndReadResults(engine);

    const std::unique_ptr<IModelScorer> scorer{ModelScorerFactory::createModelScorer(engine.callback)};
    scorer->setWorkDir(engine.folder.path() + '/');
    scorer->setResourceWithXMLBuffer(xml);
    scorer->addPlainText(kSampleText);
    scorer->exportResults(0, written, false);
} catch (const boost::bad_lexical_cast&) {
    // The scorer's way to refuse a negative id.
}
