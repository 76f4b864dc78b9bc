#pragma once

#include <atomic>

#include "Extractor/vyrmResource/RecordIterator.h"
#include "Extractor/vyrmResource/model/ExtractorService.h"
#include "Extractor/vyrmResource/model/ModelOptions.h"
#include "Extractor/vyrmResource/model/VyrmPlexaMLResourceType.h"
#include "plexaml/PlexaML.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

/// The resources in a text-model document: its types, and the parameters and groups of its EXTRACTOR
/// service. Options and types are taken at the load; groups are shared with the model that was loaded.
///
/// The term lists and types are read in ModelTerms.cpp, the definitions in ModelDefinitions.cpp.
class VyrmPlexaMLResource final : public IVyrmResource {
public:
    using List = std::vector<std::string>;

    explicit VyrmPlexaMLResource(ICallback* callback);

    void load(PlexaML& model, const std::string& directory) override;
    void loadFromFile(const std::string& file, const std::string& directory) override;
    void loadFromString(const std::string& xml, const std::string& directory) override;
    void setPaths(const std::string&, const std::string&, const std::string&) override {}
    void saveDefault(const std::string& directory) override;
    ICallback* getCallback() const override { return callback_; }

    void getTags(List& list) const override { list = options_.tags; }
    void getKeys(List& list) const override { list = options_.keys; }
    void getExcludedDirectories(List& list) const override { list = options_.excludedDirectories; }
    void getFileExtensions(List& list) const override { list = options_.fileExtensions; }
    void getDocIdTags(List& list) const override { list = options_.docIdTags; }
    void getLanguageUserAddedTerms(List& list) const override;
    void getUserAddedTerms(List& list) const override;
    void getDynamicPosPatterns(List& list) const override;
    void getSynonymTerms(List& list) const override;
    void getExcludedExtractTerms(List& list) const override;
    void getForcedExtractTerms(List& list) const override;
    void getSubstitutionKeywords(List& list) const override;
    void getFuzzyExcludeTerms(List& list) const override;
    void getAbbreviations(List& list) const override;
    void getNormalizationTerms(List& list) const override;

    IVyrmResourceTypeIterator* createTypeIterator() const override;
    IVyrmResourceForcedTypeTermIterator* createForcedTypeTermIterator() const override;
    IVyrmResourceNonLingEntityIterator* createNonLingEntityIterator() const override;
    IVyrmResourceRegexpMacroIterator* createRegexpMacroIterator() const override;
    IVyrmResourceNonLingRegexpIterator* createNonLingRegexpIterator(
        int language, const std::string& entityName) const override;
    IVyrmResourceNonLingNormalizationIterator* createNonLingNormalizationIterator(
        int language, const std::string& entityName) const override;
    IVyrmResourceTlaVariablesIterator* createTlaVariablesIterator() const override;
    IVyrmResourceTlaMacrosIterator* createTlaMacrosIterator() const override;
    IVyrmResourceTlaSetsIterator* createTlaSetsIterator() const override;
    IVyrmResourceNttDataIterator* createNttDataIterator(const std::string& name) const override;

    bool isUseFirstSupportedLanguage() const override { return options_.useFirstSupportedLanguage; }
    const std::string& getFallbackLanguage() const override { return options_.fallbackLanguage; }
    int getNumChars() const override { return options_.numChars; }
    bool isVerbose() const override { return options_.verbose; }
    const std::string& getLogFile() const override { return options_.logFile; }
    void getLangIdentifierConfiguration(List& list) const override;

    eLang getDocumentLanguage() const override { return options_.documentLanguage; }
    eLang getMainLanguage() const override;
    int getMinCharPerExtract() const override { return options_.minCharPerExtract; }
    int getMaxCharPerExtract() const override { return options_.maxCharPerExtract; }
    int getTextualUnity() const override { return options_.textualUnity; }
    int getDocumentType() const override { return options_.documentType; }
    int getMaxWordLength() const override { return options_.maxWordLength; }
    int getNbThreads() const override;
    const std::string& getParseSolution() const override { return options_.parseSolution; }
    int getXtrFreqThreshold() const override { return options_.xtrFreqThreshold; }
    bool isUpperCase() const override { return options_.upperCase; }
    bool isExtractDigit() const override { return options_.extractDigit; }
    bool isExtractMailUrl() const override { return options_.extractMailUrl; }
    bool isExtractNonLing() const override { return options_.extractNonLing; }
    int getTextEncoding() const override { return options_.textEncoding; }
    bool isExtractUniterms() const override { return options_.extractUniterms; }
    int getExtractionPatterns() const override { return options_.extractionPatterns; }
    int isNormalization() const override { return options_.normalization; }
    bool isFuzzyGrouping() const override { return options_.fuzzyGrouping; }
    bool isPersonGrouping() const override { return options_.personGrouping; }
    int getFuzzyGroupingMinChar() const override { return options_.fuzzyGroupingMinChar; }
    int getNbPlainPermutedWords() const override { return options_.nbPlainPermutedWords; }
    int getMemoryMb() const override { return 0; }
    bool isCheckValidExtension() const override { return options_.checkValidExtension; }
    const std::string& getFilteringDir() const override { return options_.filteringDir; }
    const std::string& getSortDate() const override { return options_.sortDate; }
    bool isGermanFiltering() const override { return options_.germanFiltering; }
    bool isApplyTla() const override { return options_.applyTla; }
    const std::string& getTlaOutputMode() const override { return options_.tlaOutputMode; }
    const std::string& getTlaOutputFile() const override { return options_.tlaOutputFile; }
    bool isTlaHitOnly() const override { return options_.tlaHitOnly; }
    bool isTlaManageDbl() const override { return options_.tlaManageDbl; }
    bool isSaveResultInRepository() const override { return options_.saveResultInRepository; }
    bool isSaveMatchInRepository() const override { return options_.saveMatchInRepository; }
    int getTermContainerDepth() const override { return options_.termContainerDepth; }
    const std::string& getLanguageWeaverHostname() const override { return options_.languageWeaverHostname; }
    int getLanguageWeaverPort() const override { return options_.languageWeaverPort; }
    const std::string& getLanguageWeaverSourceLanguage() const override {
        return options_.languageWeaverSourceLanguage;
    }
    const std::string& getLanguageWeaverTargetLanguage() const override {
        return options_.languageWeaverTargetLanguage;
    }
    int getTranslationAccuracy() const override { return options_.translationAccuracy; }
    const std::string& getTranslationDirectory() const override { return options_.translationDirectory; }
    bool isReUseTranslation() const override { return options_.reUseTranslation; }
    bool isSuspendInvalidChar() const override { return options_.suspendInvalidChar; }
    int getLinkType() const override { return options_.linkType; }
    bool isCharCodesStop() const override { return options_.charCodesStop; }
    const std::string& getListCharCodesStop() const override { return options_.listCharCodesStop; }
    bool isCreateMinimalModel() const override { return options_.createMinimalModel; }
    bool isOptimiseSpeed() const override { return options_.optimiseSpeed; }
    bool isShowJapaneseNativeResult() const override { return options_.showJapaneseNativeResult; }
    const std::string& getShowJapaneseNativeResultOutputFile() const override {
        return options_.showJapaneseNativeResultOutputFile;
    }
    const std::string& getTlaJapaneseSenseMode() const override { return options_.tlaJapaneseSenseMode; }
    void getTlaJapaneseAlgorithms(List& list) const override { list = options_.tlaJapaneseAlgorithms; }
    void getGroupJapaneseAlgorithms(List& list) const override { list = options_.groupJapaneseAlgorithms; }

    /// The groups of a role in the working language, and of one type unless `typeId` is kNoTypeId.
    /// Documents in all languages take the abbreviations of every language.
    std::vector<const lexGroup_*> collectLexGroups(const std::string& role, int typeId = kNoTypeId) const;

private:
    /// The first group of a role in the working language, or null. Entities serve every language, and
    /// so do text links when the documents are in all languages.
    const defGroup_* findDefGroup(const std::string& role) const;
    List getLexGroupTerms(const std::string& role) const;

    /// Reads what is kept of the document.
    void cacheParameters();
    std::vector<VyrmPlexaMLResourceType> readTypes() const;
    void recordLanguages();

    ICallback* callback_;
    PlexaML document_;
    ExtractorService service_;
    ModelOptions options_;
    SharedRecords<VyrmPlexaMLResourceType> types_;
    mutable std::atomic<int> threadCount_ = 0;
};

}  // namespace OVEX
