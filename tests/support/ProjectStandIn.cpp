/*
 * Answers a project's requests for language components from one native resource, building each
 * component when it is first asked for and keeping it for later calls. Loading the resource comes
 * first: the type set, entities, managers and normalization context all pass through
 * getResource(), which throws until then. Apart from what createTypes() and
 * createSentencePatterns() hand over, the pointers given out stay owned here. They die when their
 * component is released or replaced.
 */
#include "support/ProjectStandIn.h"

#include <stdexcept>

#include "Extractor/vyrmDocumentProcessor/DocumentProcessorFactory.h"
#include "Extractor/vyrmDocumentProcessor/SpecialCharManager.h"
#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntities.h"
#include "Extractor/vyrmExtractComponent/store/ISentencePatterns.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmExtractComponent/store/types/CTypeSet.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "Extractor/vyrmResource/ResourceFactory.h"
#include "Extractor/vyrmResource/repository/VyrmRepositoryImpPMML.h"
#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Unicode.h"
#include "common/messages/Messages.h"
#include "vyrcore/IDocumentProcessor.h"

namespace OVEX::test {
namespace {

/// Patterns that are none: they compile, and nothing matches them.
class NoSentencePatterns final : public ISentencePatterns {
public:
    int compile(IVyrmResource&, VyrmDico&, bool) override { return 0; }
    void clear() override {}
    void openOutput(std::string_view, const std::string&, bool, ICallback*) override {}
};

}  // namespace

/// The language components, each made on first use.
struct ProjectStandIn::Components {
    explicit Components(IVyrmResource& resource)
        : language(resource.getLanguage()), abbreviations(&language), normalizations(&language) {
        abbreviations.init();
        normalizations.init();
    }

    // Declared before the two managers because both are given its address: it must be built before
    // them and destroyed after them.
    xt::CLanguage language;
    xt::CAbbreviationManager abbreviations;
    xt::CNormalizationManager normalizations;
    // These three stay null until their getter runs, so a test that needs only the managers
    // doesn't load them.
    std::unique_ptr<CTypeSet> types;
    std::unique_ptr<CNonLingEntities> entities;
    std::unique_ptr<NormalizationContext> context;
};

ProjectStandIn::ProjectStandIn(ICallback& callback, MakePatterns makePatterns)
    : callback_(callback), makePatterns_(std::move(makePatterns)) {}
ProjectStandIn::~ProjectStandIn() = default;

void ProjectStandIn::loadNativeResources(const std::string& directory) {
    // The components go first, since they were built from the resource that the next line
    // replaces.
    components_.reset();
    resource_ = createResource(&callback_, kNativeResource);
    resource_->setPaths(directory, {}, {});
}

void ProjectStandIn::setInputModel(PlexaML* model) {
    // The cast below is unchecked, so it relies on the factory giving a VyrmRepositoryImpPMML for
    // this kind of repository.
    inputRepository_.reset(VyrmRepositoryFactory::createRepository(callback_, kTextModelRepository));
    static_cast<VyrmRepositoryImpPMML&>(*inputRepository_).setModel(model);
}

void ProjectStandIn::releaseLanguageComponents() { components_.reset(); }

IVyrmResource* ProjectStandIn::getResource() {
    if (!resource_) throw engineError(1211, "ProjectStandIn");
    return resource_.get();
}

ProjectStandIn::Components& ProjectStandIn::components() {
    if (!components_) components_ = std::make_unique<Components>(*getResource());
    return *components_;
}

IDocumentProcessor* ProjectStandIn::getDocumentProcessor() {
    if (!documentProcessor_) {
        documentProcessor_.reset(DocumentProcessorFactory::createDocumentProcessor());
        documentProcessor_->setCallback(&callback_);
        // The root folder is handed over only at this first call, and loading another resource
        // keeps the processor, so setRootDir() must come earlier.
        documentProcessor_->setRootDir(rootDir_.c_str());
    }
    return documentProcessor_.get();
}

CTypeSet* ProjectStandIn::getTypes(int mode) {
    std::unique_ptr<CTypeSet>& types = components().types;
    // One set is kept, for one mode. Asking for mode 0 and then mode 1 deletes the first set, so a
    // pointer from the earlier call must not be used any more.
    if (!types || types->getMode() != mode) types.reset(createTypes(mode));
    return types.get();
}

// The caller owns the result. The unique_ptr holds the set until load() has returned, so an
// exception there doesn't leak it. The getResource() call also proves resource_ non-null for the
// line after it.
CTypeSet* ProjectStandIn::createTypes(int mode) {
    getResource()->initTypeInfo();
    auto types = std::make_unique<CTypeSet>(resource_.get(), mode);
    types->load(rootDir_);
    return types.release();
}

CNonLingEntities* ProjectStandIn::getNonLingEntities() {
    std::unique_ptr<CNonLingEntities>& entities = components().entities;
    if (!entities) {
        // Stored only once load() has returned: if it throws, the next call starts again instead
        // of finding half-loaded entities.
        auto loaded = std::make_unique<CNonLingEntities>(*resource_);
        loaded->load();
        entities = std::move(loaded);
    }
    return entities.get();
}

bool ProjectStandIn::isNonLingEntityType(int typeId) {
    // With non-linguistic extraction off, the entities aren't even loaded and no type counts as
    // one.
    return getResource()->isExtractNonLing() && getNonLingEntities()->isEntityType(typeId);
}

const char* ProjectStandIn::normalizeNonLingEntity(const std::string& text, int typeId, std::string& out) {
    // Both the switched-off case and a negative result give an empty string. The pointer returned
    // is into `out`, so it holds only while `out` is left unchanged.
    if (!getResource()->isExtractNonLing() || getNonLingEntities()->normalize(typeId, text, out) < 0)
        out.clear();
    return out.c_str();
}

NormalizationContext* ProjectStandIn::getNormalizationContext() {
    std::unique_ptr<NormalizationContext>& context = components().context;
    if (!context) {
        context = std::make_unique<NormalizationContext>();
        context->normalization = resource_->isNormalization() != 0;
        if (context->normalization) context->normalizationManager = &components_->normalizations;
        context->abbreviationManager = &components_->abbreviations;
        const eLang language = resource_->getMainLanguage();
        // The main language wins unless it is kAllLanguages, which names no single language; then
        // the resource's own language is taken.
        context->language = language != kAllLanguages ? language : resource_->getLanguage();
        context->encoding = defaultEncoding();
    }
    return context.get();
}

std::unique_ptr<ISentencePatterns> ProjectStandIn::createSentencePatterns() {
    // An empty function falls back to patterns that do nothing, so the caller gets an object
    // either way.
    if (!makePatterns_) return std::make_unique<NoSentencePatterns>();
    return makePatterns_();
}

}  // namespace OVEX::test
