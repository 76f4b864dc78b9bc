/*
 * Answers the option getters by reading fields from two EngineOptions objects that a derived class
 * supplies through options() and presetOptions(). Which of the two a getter uses matters: one that
 * goes through options() can set off the loading of the preference file and pass on its exception,
 * while one that goes through presetOptions() leaves that file alone. Text options come back as
 * references into the supplied object, so a derived class must return a lasting object from both
 * functions, not a temporary, and a caller's reference holds only while that object stays in place
 * and unchanged. The shared logic of IVyrmResource calls several of these getters, so it can set
 * off the loading too.
 */
#pragma once

#include "Extractor/vyrmResource/EngineOptions.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

/// A resource whose option getters answer from one EngineOptions. Both kinds of resource are one.
class EngineOptionsResource : public IVyrmResource {
public:
    using List = std::vector<std::string>;

    // The value kAllLanguages makes isOneParseSolution() answer false, whatever the parse solution
    // says.
    eLang getDocumentLanguage() const override { return options().documentLanguage; }
    // This is the configured language and may be kTranslated. IVyrmResource::getLanguage() turns
    // it into the working language, and setLanguage() overrides that answer without changing this
    // one.
    eLang getMainLanguage() const override { return options().mainLanguage; }
    int getMinCharPerExtract() const override { return options().minCharPerExtract; }
    int getMaxCharPerExtract() const override { return options().maxCharPerExtract; }
    int getTextualUnity() const override { return options().textualUnity; }
    // The value kStructuredText makes isOneParseSolution() answer false.
    int getDocumentType() const override { return options().documentType; }
    int getMaxWordLength() const override { return options().maxWordLength; }
    int getNbThreads() const override { return options().nbThreads; }
    // isOneParseSolution() compares this text with the PlexaMLDef constants as a whole string, so
    // a different spelling or case counts as neither of them.
    const std::string& getParseSolution() const override { return options().parseSolution; }
    int getXtrFreqThreshold() const override { return options().xtrFreqThreshold; }
    bool isUpperCase() const override { return options().upperCase; }
    bool isExtractDigit() const override { return options().extractDigit; }
    bool isExtractMailUrl() const override { return options().extractMailUrl; }
    bool isExtractNonLing() const override { return options().extractNonLing; }
    int getTextEncoding() const override { return options().textEncoding; }
    bool isExtractUniterms() const override { return options().extractUniterms; }
    // With kDynamicPatterns, getExtractMaxWords() answers 10 for every language, instead of 5 or
    // 6.
    int getExtractionPatterns() const override { return options().extractionPatterns; }
    // The interface asks for an int here, so the bool field converts to 0 or 1.
    int isNormalization() const override { return options().normalization; }
    // Together with isApplyTla(), this rules out a single parse even when the parse solution names
    // one pass.
    bool isFuzzyGrouping() const override { return options().fuzzyGrouping; }
    bool isPersonGrouping() const override { return options().personGrouping; }
    int getFuzzyGroupingMinChar() const override { return options().fuzzyGroupingMinChar; }
    int getNbPlainPermutedWords() const override { return options().nbPlainPermutedWords; }
    int getMemoryMb() const override { return options().memoryMb; }
    bool isCheckValidExtension() const override { return options().checkValidExtension; }
    // Taken from presetOptions(), so a caller can ask for it before the preference file has been
    // read, or when reading it would fail.
    const std::string& getFilteringDir() const override { return presetOptions().filteringDir; }
    const std::string& getSortDate() const override { return presetOptions().sortDate; }
    bool isGermanFiltering() const override { return options().germanFiltering; }
    bool isApplyTla() const override { return options().applyTla; }
    const std::string& getTlaOutputMode() const override { return options().tlaOutputMode; }
    const std::string& getTlaOutputFile() const override { return options().tlaOutputFile; }
    bool isTlaHitOnly() const override { return options().tlaHitOnly; }
    bool isTlaManageDbl() const override { return presetOptions().tlaManageDbl; }
    bool isSaveResultInRepository() const override { return options().saveResultInRepository; }
    bool isSaveMatchInRepository() const override { return options().saveMatchInRepository; }
    int getTermContainerDepth() const override { return options().termContainerDepth; }
    const std::string& getLanguageWeaverHostname() const override { return options().languageWeaverHostname; }
    int getLanguageWeaverPort() const override { return options().languageWeaverPort; }
    const std::string& getLanguageWeaverSourceLanguage() const override {
        return options().languageWeaverSourceLanguage;
    }
    // getLanguage() reads this as a three-letter code when the main language is kTranslated and no
    // language has been set.
    const std::string& getLanguageWeaverTargetLanguage() const override {
        return options().languageWeaverTargetLanguage;
    }
    int getTranslationAccuracy() const override { return options().translationAccuracy; }
    const std::string& getTranslationDirectory() const override {
        return presetOptions().translationDirectory;
    }
    bool isReUseTranslation() const override { return options().reUseTranslation; }
    bool isSuspendInvalidChar() const override { return options().suspendInvalidChar; }
    int getLinkType() const override { return options().linkType; }
    bool isCharCodesStop() const override { return options().charCodesStop; }
    const std::string& getListCharCodesStop() const override { return options().listCharCodesStop; }
    // A true value is enough for isOneParseSolution() to answer true, but only after its checks of
    // language, document type and text links have passed.
    bool isCreateMinimalModel() const override { return presetOptions().createMinimalModel; }
    bool isOptimiseSpeed() const override { return presetOptions().optimiseSpeed; }
    bool isShowJapaneseNativeResult() const override { return presetOptions().showJapaneseNativeResult; }
    const std::string& getShowJapaneseNativeResultOutputFile() const override {
        return presetOptions().showJapaneseNativeResultOutputFile;
    }
    // The list is replaced, not extended: a caller's two entries are gone once a setting exists,
    // and a setting that holds an empty list clears them. The condition tests whether the optional
    // has a value, not whether its list has entries.
    void getTlaJapaneseAlgorithms(List& list) const override {
        if (const auto& algorithms = presetOptions().tlaJapaneseAlgorithms) list = *algorithms;
    }
    // Follows the same rule as getTlaJapaneseAlgorithms(): a present setting overwrites the list,
    // even with an empty one.
    void getGroupJapaneseAlgorithms(List& list) const override {
        if (const auto& algorithms = presetOptions().groupJapaneseAlgorithms) list = *algorithms;
    }
    const std::string& getTlaJapaneseSenseMode() const override {
        return presetOptions().tlaJapaneseSenseMode;
    }

protected:
    /// The options. A native resource reads its preference file at the first call, and throws as that does.
    virtual const EngineOptions& options() const = 0;
    /// The options that have no preference line, which a native resource answers without its file.
    virtual const EngineOptions& presetOptions() const = 0;
};

}  // namespace OVEX
