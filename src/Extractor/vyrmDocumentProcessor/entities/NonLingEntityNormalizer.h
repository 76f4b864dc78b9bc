#pragma once

#include <string>

#include "common/eLang.h"

namespace OVEX {

class DigitNormalizer;
class NonLingEntityNormalizers;

/// Rewrites the text of an entity so that different spellings of one value become equal. Stored models
/// hold these normal forms as grouping keys, so they must not change. Serves one thread at a time.
class NonLingEntityNormalizer {
public:
    static constexpr int kNormalized = 0;
    static constexpr int kNotNormalized = -1;

    NonLingEntityNormalizer(NonLingEntityNormalizers& set, std::string name);
    virtual ~NonLingEntityNormalizer() = default;

    /// Call this before `normalize`.
    virtual void setLanguage(eLang language) { language_ = language; }

    /// Returns kNormalized when `text` is now usable as a normal form, which may be the text as it came;
    /// kNotNormalized leaves it unchanged.
    virtual int normalize(std::string& text) = 0;

protected:
    eLang language() const { return language_; }
    const std::string& name() const { return name_; }
    NonLingEntityNormalizers& set() const { return set_; }

    /// The set's number reader, prepared for this normalizer's language.
    DigitNormalizer& digits() const;

private:
    NonLingEntityNormalizers& set_;
    std::string name_;
    eLang language_ = kAllLanguages;
};

/// A normalizer that takes its words from the resource's definition lines. The words of each new language
/// are added to those already known.
class LoadingNormalizer : public NonLingEntityNormalizer {
public:
    using NonLingEntityNormalizer::NonLingEntityNormalizer;

    void setLanguage(eLang language) override;

    /// Takes one definition line.
    virtual void init(const std::string& line) = 0;

private:
    /// False when the resource has no line for the language.
    bool loadDefinitions(eLang language);

    bool loaded_ = false;
};

}  // namespace OVEX
