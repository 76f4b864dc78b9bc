/*
 * Gives normalizers what depends on their language: the set's number reader, and definition lines
 * from the resource, which setLanguage() of a loading normalizer hands one by one to the
 * subclass's init().
 */
#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizer.h"

#include <memory>
#include <utility>

#include "Extractor/vyrmDocumentProcessor/entities/DigitNormalizer.h"
#include "Extractor/vyrmDocumentProcessor/entities/NonLingEntityNormalizers.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

NonLingEntityNormalizer::NonLingEntityNormalizer(NonLingEntityNormalizers& set, std::string name)
    : set_(set), name_(std::move(name)) {}

DigitNormalizer& NonLingEntityNormalizer::digits() const {
    DigitNormalizer& digits = set_.getDigitNormalizer();
    // The whole set shares this reader, so another normalizer may have left it in a different
    // language.
    digits.setLanguage(language_);
    return digits;
}

void LoadingNormalizer::setLanguage(eLang newLanguage) {
    // Before the first load language() is already kAllLanguages, so comparing the languages alone
    // would skip the loading for it.
    if (loaded_ && newLanguage == language()) return;
    if (!loadDefinitions(newLanguage)) loadDefinitions(kAllLanguages);
    loaded_ = true;
    NonLingEntityNormalizer::setLanguage(newLanguage);
}

bool LoadingNormalizer::loadDefinitions(eLang language) {
    const std::unique_ptr<IVyrmResourceNonLingNormalizationIterator> lines{
        set().getResource().createNonLingNormalizationIterator(language, name())};
    bool found = false;
    for (; lines->hasMore(); found = true) init(lines->next()->getDefinition());
    return found;
}

}  // namespace OVEX
