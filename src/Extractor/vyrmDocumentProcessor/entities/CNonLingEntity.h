#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/eLang.h"

namespace OVEX {

class CNonLingEntities;
class CNonLingEntity;
class EntityPattern;
class ICallback;
class IVyrmResource;
class IVyrmResourceNonLingRegexp;
class NonLingEntityNormalizer;

/// The result record of an entity match.
struct NonLingMatch {
    std::size_t length = 0;  ///< In bytes.
};

/// The entities whose expressions went past their step limit in one document: each is tried no more there,
/// so an expression that backtracks costs a document one limit, not one at each token. Belongs to one
/// document and the thread that reads it.
class GivenUpEntities {
public:
    bool contains(const CNonLingEntity* entity) const;
    void add(const CNonLingEntity* entity) { entities_.push_back(entity); }

private:
    std::vector<const CNonLingEntity*> entities_;
};

/// One kind of text that is recognised by regular expression: dates, amounts, URLs.
class CNonLingEntity {
public:
    static constexpr int kNoMatch = -1;

    /// `normalizer` is borrowed and may be null.
    CNonLingEntity(const CNonLingEntities& owner, std::string name, eLang language, int typeId,
                   std::string poses, NonLingEntityNormalizer* normalizer);
    ~CNonLingEntity();

    /// Reads and compiles the expression. Faults are reported to the resource's callback and leave an
    /// entity that matches nothing.
    void init(const IVyrmResource& resource);

    const std::string& getName() const { return name_; }
    eLang getLanguage() const { return language_; }
    int getTypeId() const { return typeId_; }
    /// The part-of-speech codes of the entity's matches.
    const std::string& getPoses() const { return poses_; }
    NonLingEntityNormalizer* getNormalizer() const { return normalizer_; }

    /// The length of the match that starts at `begin` and does not end inside a word or number, or
    /// kNoMatch. An expression that goes past its step limit is reported to the resource's callback, and
    /// the last length found before stands. Safe on several threads at once.
    int match(const char* begin, const char* end, NonLingMatch& result) const;
    /// The same, with the text's accents already folded by foldAccents(), within a document: an entity in
    /// `givenUp` matches nothing, and one that goes past its limit is reported and joins it.
    int match(std::string_view text, std::string_view folded, NonLingMatch& result,
              GivenUpEntities& givenUp) const;

    /// False when no text that starts with `prefix` can match.
    bool canStartWith(std::string_view prefix) const;
    /// The same, with the prefix's accents already folded by foldAccents().
    bool canStartWith(std::string_view prefix, std::string_view folded) const;

private:
    bool applySettings(const IVyrmResource& resource, eLang language);
    void applySetting(const IVyrmResourceNonLingRegexp& setting);
    std::string expandMacros(const std::string& written) const;
    void report(int code, std::string_view subject) const;

    const CNonLingEntities& owner_;
    std::string name_;
    eLang language_;
    int typeId_;
    std::string poses_;
    NonLingEntityNormalizer* normalizer_;
    std::unique_ptr<EntityPattern> pattern_;
    ICallback* callback_ = nullptr;
};

}  // namespace OVEX
