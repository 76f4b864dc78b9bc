#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/entities/CNonLingEntity.h"

namespace OVEX {

class EntityFilter;
class NonLingEntityNormalizers;

/// The non-linguistic entities of a resource, with their normalizers. Once loaded, the set may be used
/// from several threads at once.
class CNonLingEntities {
public:
    /// The resource must outlive the set.
    explicit CNonLingEntities(const IVyrmResource& resource);
    ~CNonLingEntities();

    /// Reads the definitions; call it once. Faulty ones are reported to the resource's callback and never
    /// stop the loading. The set stays empty when the resource does not extract entities.
    void load();

    /// Tries the entities at `begin`, in the resource's order. Returns the length of the first match, which
    /// is also left in `result`, and points `entity` at the set's own definition; -1 when none matches.
    int match(const char* begin, const char* end, NonLingMatch& result, const CNonLingEntity*& entity) const;
    /// The same at a token of a document, whose entities that went past their step limit are tried no
    /// more: pass the same `givenUp` for every token of one document.
    int match(const char* begin, const char* end, NonLingMatch& result, const CNonLingEntity*& entity,
              GivenUpEntities& givenUp) const;

    bool isEntityType(int typeId) const { return byType_.contains(typeId); }

    /// Puts the normal form of `text` into `out`, which may be the same string, and returns 0; -1 when the
    /// type has no normalizer or the text no normal form.
    int normalize(int typeId, const std::string& text, std::string& out) const;

    /// The text of an expression macro, or null.
    const std::string* findMacro(const std::string& name) const;

private:
    void loadMacros();
    void loadEntities();

    const IVyrmResource& resource_;
    std::unique_ptr<NonLingEntityNormalizers> normalizers_;
    mutable std::mutex normalizersMutex_;
    std::vector<std::unique_ptr<CNonLingEntity>> entities_;
    std::unique_ptr<EntityFilter> filter_;
    std::map<int, const CNonLingEntity*> byType_;
    std::map<std::string, std::string> macros_;
};

}  // namespace OVEX
