#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntities.h"

#include "Extractor/vyrmDocumentProcessor/entities/AccentFolding.h"
#include "Extractor/vyrmDocumentProcessor/entities/EntityFilter.h"
#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizers.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

CNonLingEntities::CNonLingEntities(const IVyrmResource& resource) : resource_(resource) {}

CNonLingEntities::~CNonLingEntities() = default;

void CNonLingEntities::load() {
    if (!resource_.isExtractNonLing()) return;
    normalizers_ = std::make_unique<NonLingEntityNormalizers>(resource_);
    loadMacros();
    loadEntities();
    filter_ = std::make_unique<EntityFilter>(entities_);
}

void CNonLingEntities::loadMacros() {
    const std::unique_ptr<IVyrmResourceRegexpMacroIterator> macros{resource_.createRegexpMacroIterator()};
    while (macros->hasMore()) {
        const IVyrmResourceRegexpMacro& macro = *macros->next();
        macros_.emplace(macro.getName(), macro.getValue());
    }
}

void CNonLingEntities::loadEntities() {
    const std::unique_ptr<IVyrmResourceNonLingEntityIterator> definitions{
        resource_.createNonLingEntityIterator()};
    while (definitions->hasMore()) {
        const IVyrmResourceNonLingEntity& definition = *definitions->next();
        const std::string& name = definition.getName();
        CNonLingEntity& entity = *entities_.emplace_back(
            std::make_unique<CNonLingEntity>(*this, name, resource_.getLanguage(), definition.getId(),
                                             definition.getPoses(), normalizers_->getNormalizer(name)));
        entity.init(resource_);
        byType_.emplace(entity.getTypeId(), &entity);
    }
}

int CNonLingEntities::match(const char* begin, const char* end, NonLingMatch& result,
                            const CNonLingEntity*& entity) const {
    GivenUpEntities alone;
    return match(begin, end, result, entity, alone);
}

int CNonLingEntities::match(const char* begin, const char* end, NonLingMatch& result,
                            const CNonLingEntity*& entity, GivenUpEntities& givenUp) const {
    if (!filter_) return CNonLingEntity::kNoMatch;
    const std::string_view text(begin, end);
    const EntityFilter::Candidates candidates = filter_->candidatesFor(text, givenUp);
    if (candidates.empty()) return CNonLingEntity::kNoMatch;
    thread_local std::string buffer;
    const std::string_view folded = foldAccents(text, buffer);
    for (const CNonLingEntity* candidate : candidates) {
        if (const int length = candidate->match(text, folded, result, givenUp);
            length != CNonLingEntity::kNoMatch) {
            entity = candidate;
            return length;
        }
    }
    return CNonLingEntity::kNoMatch;
}

int CNonLingEntities::normalize(int typeId, const std::string& text, std::string& out) const {
    const auto found = byType_.find(typeId);
    NonLingEntityNormalizer* normalizer = found == byType_.end() ? nullptr : found->second->getNormalizer();
    if (!normalizer) return NonLingEntityNormalizer::kNotNormalized;

    out = text;
    const std::scoped_lock lock(normalizersMutex_);
    normalizer->setLanguage(found->second->getLanguage());
    return normalizer->normalize(out);
}

const std::string* CNonLingEntities::findMacro(const std::string& name) const {
    const auto found = macros_.find(name);
    return found == macros_.end() ? nullptr : &found->second;
}

}  // namespace OVEX
