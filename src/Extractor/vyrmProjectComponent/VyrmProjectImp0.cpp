#include <cstdio>
#include <memory>
#include <utility>

#include "Extractor/textlink/SentencePatterns.h"
#include "Extractor/vyrmDocumentProcessor/DocumentProcessorFactory.h"
#include "Extractor/vyrmDocumentProcessor/SpecialCharManager.h"
#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntities.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "Extractor/vyrmProjectComponent/IVyrmProject.h"
#include "Extractor/vyrmResource/ResourceFactory.h"
#include "Extractor/vyrmResource/repository/VyrmRepositoryImpPMML.h"
#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Unicode.h"
#include "common/files/Paths.h"
#include "common/messages/Messages.h"
#include "platform/FileSystem.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "../Extractor/src/vyrmProjectComponent/VyrmProjectImp0";
constexpr int kWorkDirError = 1104;
constexpr int kTranslationDirError = 1105;
constexpr int kNoResourceError = 1211;

/// A word-list manager together with the language that it points to.
template <typename Manager>
struct LanguageManager {
    explicit LanguageManager(int languageId) : language(languageId), manager(&language) { manager.init(); }

    xt::CLanguage language;
    Manager manager;
};

class VyrmProjectImp0 final : public IVyrmProject {
public:
    explicit VyrmProjectImp0(ICallback* callback) : callback_(callback) {}

    void setRootDir(const std::string& path) override {
        rootDir_ = path;
        if (documentProcessor_) documentProcessor_->setRootDir(rootDir_.c_str());
    }
    const std::string& getRootDir() override { return rootDir_; }
    void setLogDir(const std::string& path) override { logDir_ = path; }
    /// Looked for at each call until one is found, which is then kept whatever becomes of it.
    const std::string& getLogDir() override {
        if (logDir_.empty()) logDir_ = findLogDir();
        return logDir_;
    }

    void setTranslationDir(const std::string& path) override {
        translationDir_ = path;
        if (createDirectories(path) >= 0) return;
        std::fprintf(stderr, "Fail creating translation directory: %s\n", path.c_str());
        throw engineError(kTranslationDirError, kSource);
    }
    const std::string& getTranslationDir() override { return translationDir_; }

    void loadResourcesFromModel(PlexaML& model) override {
        replaceResource(kTextModelResource, [&](IVyrmResource& resource) { resource.load(model, rootDir_); });
    }
    void loadResourcesFromFile(const std::string& path) override {
        replaceResource(kTextModelResource,
                        [&](IVyrmResource& resource) { resource.loadFromFile(path, rootDir_); });
    }
    void loadResourcesFromString(const std::string& xml) override {
        replaceResource(kTextModelResource,
                        [&](IVyrmResource& resource) { resource.loadFromString(xml, rootDir_); });
    }
    void loadNativeResources(const std::string& resourceDir, const std::string& rootDir,
                             const std::string& preferenceFile) override {
        replaceResource(kNativeResource, [&](IVyrmResource& resource) {
            resource.setPaths(resourceDir, rootDir, preferenceFile);
        });
    }

    void setInputModel(PlexaML* model) override {
        inputRepository_ = createRepository(kTextModelRepository);
        static_cast<VyrmRepositoryImpPMML&>(*inputRepository_).setModel(model);
    }
    void setInputRepositoryFile(const std::string& path) override {
        inputRepository_ = createRepository(kTextModelRepository);
        inputRepository_->setPath(path);
    }
    void setInputRepositoryFileW(std::wstring path) override {
        std::string utf8Path;
        wideToMultiByte(path, utf8Path, kUtf8CodePage);
        setInputRepositoryFile(utf8Path);
    }
    void setInputRepositoryDatabase(const std::string& path) override {
        inputRepository_ = createRepository(kDatabaseRepository);
        if (inputRepository_) inputRepository_->setPath(path);
    }

    bool openOutputRepository(const std::string& directory) override {
        setWorkDir(directory);
        outputRepository_ = createRepository(kDatabaseRepository);
        if (!outputRepository_) return false;
        outputRepository_->setPath(directory);
        return outputRepository_->openRepository();
    }

    void setWorkDir(const std::string& path) override {
        if (!path.empty() && createDirectories(path) < 0)
            throw engineError(kWorkDirError, kSource, ": " + utf8ToDefault(path));
        workDir_ = path;
    }

    void finishOutputRepository(int first, int second, int third) override {
        if (outputRepository_) outputRepository_->finish(first, second, third);
    }
    void saveResources() override {
        if (resource_) resource_->saveDefault(workDir_);
        if (outputRepository_) outputRepository_->saveResources();
    }

    void onLanguageChanged() override {}

    void releaseLanguageComponents() override {
        normalizationContext_.reset();
        typeSet_.reset();
        abbreviations_.reset();
        normalizations_.reset();
        nonLingEntities_.reset();
    }

    CTypeSet* getTypes(int mode) override {
        if (!typeSet_ || typeSet_->getMode() != mode) typeSet_.reset(createTypes(mode));
        return typeSet_.get();
    }

    CTypeSet* createTypes(int mode) override {
        getResource()->initTypeInfo();
        auto types = std::make_unique<CTypeSet>(resource_.get(), mode);
        types->load(rootDir_);
        return types.release();
    }

    xt::CAbbreviationManager* getAbbreviationManager() override { return getManager(abbreviations_); }
    xt::CNormalizationManager* getNormalizationManager() override { return getManager(normalizations_); }

    CNonLingEntities* getNonLingEntities() override {
        if (!nonLingEntities_) {
            auto entities = std::make_unique<CNonLingEntities>(*getResource());
            entities->load();
            nonLingEntities_ = std::move(entities);
        }
        return nonLingEntities_.get();
    }

    bool isNonLingEntityType(int typeId) override {
        return getResource()->isExtractNonLing() && getNonLingEntities()->isEntityType(typeId);
    }

    const char* normalizeNonLingEntity(const std::string& text, int typeId, std::string& out) override {
        if (!getResource()->isExtractNonLing() || getNonLingEntities()->normalize(typeId, text, out) < 0)
            out.clear();
        return out.c_str();
    }

    NormalizationContext* getNormalizationContext() override {
        if (!normalizationContext_) {
            auto context = std::make_unique<NormalizationContext>();
            context->normalization = getResource()->isNormalization() != 0;
            if (context->normalization) context->normalizationManager = getNormalizationManager();
            context->abbreviationManager = getAbbreviationManager();
            // With automatic language there is no main one until the documents have been read.
            const eLang language = resource_->getMainLanguage();
            context->language = language != kAllLanguages ? language : resource_->getLanguage();
            context->encoding = checkedDefaultEncoding();
            normalizationContext_ = std::move(context);
        }
        return normalizationContext_.get();
    }

    IDocumentProcessor* getDocumentProcessor() override {
        if (!documentProcessor_) {
            documentProcessor_.reset(DocumentProcessorFactory::createDocumentProcessor());
            documentProcessor_->setCallback(callback_);
            documentProcessor_->setRootDir(rootDir_.c_str());
        }
        return documentProcessor_.get();
    }

    ICallback* getCallback() override { return callback_; }
    bool isInitialized() override { return true; }
    LanguageWordSets& getLanguageWordSets() override { return wordSets_; }
    FuzzyKeyBuilder& getFuzzyKeyBuilder() override { return fuzzyKeyBuilder_; }
    std::unique_ptr<ISentencePatterns> createSentencePatterns() override {
        return std::make_unique<TlaSentencePatterns>();
    }

    IVyrmResource* getResource() override {
        if (!resource_) throw engineError(kNoResourceError, kSource);
        return resource_.get();
    }

    IVyrmRepository* getInputRepository() override { return inputRepository_.get(); }
    IVyrmRepository* getOutputRepository() override { return outputRepository_.get(); }
    std::string getWorkDir() override { return workDir_; }
    std::set<std::string>& getWords() override { return words_; }
    void addWords(const std::string& text) override { splitIntoWordSet(text, words_); }

private:
    /// The first folder of the log's two usual places above the work folder that exists; empty when none
    /// does.
    std::string findLogDir() const {
        for (const char* relative : {"/../../log", "/../.."}) {
            if (platform::pathExists(workDir_ + relative)) return workDir_ + relative;
        }
        return {};
    }

    template <typename Load>
    void replaceResource(ResourceKind kind, Load load) {
        releaseLanguageComponents();
        resource_.reset();
        auto resource = createResource(callback_, kind);
        load(*resource);
        resource_ = std::move(resource);
    }

    std::unique_ptr<IVyrmRepository> createRepository(RepositoryKind kind) {
        return std::unique_ptr<IVyrmRepository>(VyrmRepositoryFactory::createRepository(*callback_, kind));
    }

    template <typename Manager>
    Manager* getManager(std::unique_ptr<LanguageManager<Manager>>& held) {
        if (!held) held = std::make_unique<LanguageManager<Manager>>(getResource()->getLanguage());
        return &held->manager;
    }

    ICallback* callback_;
    std::string rootDir_;
    std::string workDir_;
    std::string logDir_;
    std::string translationDir_;
    std::set<std::string> words_;
    LanguageWordSets wordSets_;
    FuzzyKeyBuilder fuzzyKeyBuilder_;

    // What follows the resource may point to it, and is destroyed before it.
    std::unique_ptr<IVyrmResource> resource_;
    std::unique_ptr<IVyrmRepository> outputRepository_;
    std::unique_ptr<IVyrmRepository> inputRepository_;
    std::unique_ptr<IDocumentProcessor> documentProcessor_;
    std::unique_ptr<NormalizationContext> normalizationContext_;
    std::unique_ptr<CNonLingEntities> nonLingEntities_;
    std::unique_ptr<LanguageManager<xt::CNormalizationManager>> normalizations_;
    std::unique_ptr<LanguageManager<xt::CAbbreviationManager>> abbreviations_;
    std::unique_ptr<CTypeSet> typeSet_;
};

}  // namespace

IVyrmProject* createVyrmProject(ICallback* callback) { return new VyrmProjectImp0(callback); }

}  // namespace OVEX
