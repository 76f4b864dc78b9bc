// The model scorer: an engine that finds the model's terms in the inputs, and a QuarbScorer that
// scores each segment on its way to the caller.
//
// librulegrader holds a second copy of this code, which reaches the engine only through the interfaces
// that libvyrcore installs.

#include <memory>
#include <new>

#include <boost/make_shared.hpp>

#include "plexaml/xml/ModelParser.h"
#include "quarbScore/QuarbScorer.h"
#include "quarbScore/ResultIndex.h"
#include "quarbScore/ScoredDocuments.h"
#include "rulegrader/IModelScorer.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrMine.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

// Holds a copy of the model for scoring and export, while the engine is given the model separately
// in setModel. Both score and exportResults work on the model and inputs set before the call, and
// exportResults runs score itself.
class ModelScorerImp0 final : public IModelScorer {
public:
    explicit ModelScorerImp0(ICallback& callback) : engine_(VyrMineFactory::createVyrMine(callback, 0)) {
        // createModelScorer turns this exception into a null result, so a missing engine looks to
        // the caller like a lack of memory.
        if (!engine_) throw std::bad_alloc();
        engine_->isolateDocuments();
    }

    void setRoodir(const std::string& rootDirectory) override { engine_->setRootDir(rootDirectory); }
    void setWorkDir(const std::string& directory) override { engine_->setWorkDir(directory); }
    void setLogDir(const std::string& directory) override { engine_->setLogDir(directory); }
    void addWords(const std::string& words) override { engine_->addWords(words); }

    void setModel(PlexaML& model) override;
    void setResourceWithXMLFile(const std::string& path) override {
        loadModel(&PlexaML::parseFromFile, path);
    }
    void setResourceWithXMLBuffer(const std::string& xml) override {
        loadModel(&PlexaML::parseFromString, xml);
    }

    void addDirectory(const std::string& directory) override { engine_->addDirectory(directory); }
    void addListFile(const std::string& listFile) override { engine_->addListFile(listFile, 0); }
    void addText(const std::string& text) override { engine_->addText(text); }
    // Unlike addText, this goes past the engine to its document processor.
    void addPlainText(const std::string& text) override { documentProcessor().addText(text); }
    void clearDocuments() override { engine_->clearDocuments(); }

    IVyrmScoredDocumentIterator* score(int, bool flag, const char*) override;
    void exportResults(int unused, std::string& xml, bool flag) override;

private:
    void loadModel(ModelParser parse, const std::string& input);
    IDocumentProcessor& documentProcessor() { return *engine_->getDocumentProcessor(); }

    PlexaML model_;
    QuarbScorer scorer_;
    std::unique_ptr<IVyrMine> engine_;  // Last, because it may point at model_.
};

void ModelScorerImp0::setModel(PlexaML& model) {
    // The copy serves the scorer and the export, while the engine receives the address of the
    // caller's object, which should therefore stay alive as long as the engine may use it. When
    // loadModel calls, both are model_, and this assigns it to itself.
    model_ = model;
    engine_->loadResourcesFromModel(model);
    engine_->setInputModel(&model);
    engine_->setLeadTermsFromRepository(0, 0);
}

void ModelScorerImp0::loadModel(ModelParser parse, const std::string& input) {
    // Empty input gives an empty model and is not parsed. If parsing throws, neither the
    // assignment nor setModel is reached, so the former model stays in place, in the engine too.
    model_ = input.empty() ? PlexaML() : parseModel(parse, input);
    setModel(model_);
}

IVyrmScoredDocumentIterator* ModelScorerImp0::score(int, bool flag, const char*) {
    IVyrmResource& resource = *engine_->getResource();
    // A resource set to all languages is narrowed to its main language before the documents are
    // read; a particular language is left as it is.
    if (resource.getDocumentLanguage() == kAllLanguages) resource.setLanguage(resource.getMainLanguage());
    documentProcessor().setKeepItems(false);

    scorer_.setModel(model_);
    scorer_.setFlag(flag);
    std::unique_ptr<IVyrmDocumentIterator> documents{engine_->createDocumentIterator()};
    // The caller owns the iterator, as exportResults does through its unique_ptr.
    return new IVyrmScoredDocumentIteratorImp(std::move(documents), scorer_);
}

void ModelScorerImp0::exportResults(int unused, std::string& xml, bool flag) {
    const std::unique_ptr<IVyrmScoredDocumentIterator> documents{score(unused, flag, nullptr)};

    // The text model may be shared with the caller's document, which is not to gain an index.
    const auto shared = model_.getTextModel();
    const auto textModel =
        shared ? boost::make_shared<TextModel_>(*shared) : boost::make_shared<TextModel_>();
    // The index goes on the copy made above. A second export copies that text model in turn and
    // gives it a new index.
    textModel->setIndex(buildResultIndex(*documents));
    model_.setTextModel(textModel);
    model_.setIdMapOutOfDate();

    // This must come before writeToString, and the encoding stays set on model_ afterwards.
    if (model_.getLanguage() == kJapanese) model_.setToEncoding(kShiftJisName);
    model_.writeToString(xml);
}

}  // namespace

// Just bad_alloc becomes null; another exception from the constructor reaches the caller. A scorer
// that is returned belongs to the caller.
IModelScorer* ModelScorerFactory::createModelScorer(ICallback& callback) try {
    return new ModelScorerImp0(callback);
} catch (const std::bad_alloc&) {
    return nullptr;
}

}  // namespace OVEX
