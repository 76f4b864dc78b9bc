#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"

namespace OVEX {
class PlexaML;
}

namespace OVEX::test {

/// What the concept store, text links and the drivers ask of a project, without the project: a native
/// resource and the components built from it on first use. A test that uses it links test_project.
class ProjectStandIn final : public IProjectServices {
public:
    using MakePatterns = std::function<std::unique_ptr<ISentencePatterns>()>;

    /// The callback must outlive the stand-in. `makePatterns` gives each dictionary its text-link patterns
    /// (textLinkPatterns() in TextLinkPatterns.h); without it a dictionary has none, and its pattern
    /// output may not be asked for.
    explicit ProjectStandIn(ICallback& callback, MakePatterns makePatterns = {});
    ~ProjectStandIn() override;

    /// Reads the native resource directory, and drops what was built from the resource before.
    void loadNativeResources(const std::string& directory);
    void setRootDir(const std::string& path) { rootDir_ = path; }
    void setWorkDir(const std::string& path) { workDir_ = path; }
    /// The model stays the caller's.
    void setInputModel(PlexaML* model);
    /// Deletes the type set, the managers, the entities and the normalization context.
    void releaseLanguageComponents();

    const std::string& getRootDir() override { return rootDir_; }
    std::string getWorkDir() override { return workDir_; }
    ICallback* getCallback() override { return &callback_; }
    IVyrmResource* getResource() override;
    IDocumentProcessor* getDocumentProcessor() override;
    IVyrmRepository* getInputRepository() override { return inputRepository_.get(); }
    IVyrmRepository* getOutputRepository() override { return nullptr; }

    CTypeSet* getTypes(int mode) override;
    CTypeSet* createTypes(int mode) override;
    CNonLingEntities* getNonLingEntities() override;
    bool isNonLingEntityType(int typeId) override;
    const char* normalizeNonLingEntity(const std::string& text, int typeId, std::string& out) override;
    NormalizationContext* getNormalizationContext() override;
    LanguageWordSets& getLanguageWordSets() override { return wordSets_; }
    FuzzyKeyBuilder& getFuzzyKeyBuilder() override { return fuzzyKeys_; }
    std::unique_ptr<ISentencePatterns> createSentencePatterns() override;

private:
    struct Components;
    Components& components();

    ICallback& callback_;
    MakePatterns makePatterns_;
    std::string rootDir_;
    std::string workDir_;
    std::unique_ptr<IVyrmResource> resource_;
    std::unique_ptr<IVyrmRepository> inputRepository_;
    std::unique_ptr<IDocumentProcessor> documentProcessor_;
    LanguageWordSets wordSets_;
    FuzzyKeyBuilder fuzzyKeys_;
    // Built from the resource, and gone before it.
    std::unique_ptr<Components> components_;
};

}  // namespace OVEX::test
