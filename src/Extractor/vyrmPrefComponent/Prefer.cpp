#include "Extractor/vyrmPrefComponent/Prefer.h"

#include <utility>

#include "Extractor/vyrmPrefComponent/PreferenceErrors.h"
#include "Extractor/vyrmPrefComponent/PreferenceLines.h"
#include "common/words/Languages.h"

namespace OVEX {
namespace {

constexpr int kInitialDbCacheSize = 50000;
constexpr int kLastDocumentType = 4;

constexpr std::pair<std::string_view, std::string_view> kNamedOutputModes[] = {
    {"xml", "0000000001111"},
    {"pelk3", "110010000110"},
    {"mine", "111111"},
    {"pelk2", "110010111"},
};

/// A mode is one of the names above or a string of bits, the lowest first.
Prefer::OutputMask outputMaskOf(std::string_view mode) {
    for (const auto& [name, bits] : kNamedOutputModes) {
        if (mode == name) mode = bits;
    }
    Prefer::OutputMask mask;
    for (std::size_t bit = 0; bit < mask.size() && bit < mode.size(); ++bit) mask[bit] = mode[bit] == '1';
    return mask;
}

int checked(int value, int max, PreferenceError error) {
    if (value < 0 || value > max) throw engineError(error, kPreferSource);
    return value;
}

}  // namespace

// What a file that ends early leaves in force differs from the defaults in these options. The texts start
// at their defaults: empty, a missing ini file name would name the resource folder itself.
Prefer::Prefer() {
    options_.charCodesStop = 0;
    options_.dbCacheSize = kInitialDbCacheSize;
}

void Prefer::setDefaults() { options_ = Options{.loadTrace = options_.loadTrace}; }

void Prefer::store(int Options::*option, int value) {
    const bool countsAsChange = option != &Options::charCodesStop && option != &Options::loadTrace;
    if (std::exchange(options_.*option, value) != value && countsAsChange) modified_ = true;
}

void Prefer::store(std::string Options::*option, std::string_view text) {
    if (options_.*option == text) return;
    options_.*option = text;
    if (option != &Options::listCharCodesStop) modified_ = true;
    if (option == &Options::outputMode) outputMask_ = outputMaskOf(options_.outputMode);
}

void Prefer::setLanguage(int value) {
    if (langIdToCode(value) == "unknown") throw engineError(kPreferenceLanguageError, kPreferSource);
    store(&Options::language, value);
}

void Prefer::setTextualUnity(int value) {
    store(&Options::textualUnity, checked(value, 1, kPreferenceTextualUnityError));
}

void Prefer::setDocumentType(int value) {
    store(&Options::documentType, checked(value, kLastDocumentType, kPreferenceDocumentTypeError));
}

void Prefer::setExtractionPatterns(int value) {
    store(&Options::extractionPatterns, checked(value, 1, kPreferenceExtractionPatternsError));
}

void Prefer::setTextEncoding(const std::string& text) {
    if (!text.empty()) modified_ = true;
    options_.textEncoding = encodingNameToId(text);
}

}  // namespace OVEX
