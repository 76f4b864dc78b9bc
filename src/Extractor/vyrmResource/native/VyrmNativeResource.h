#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "Extractor/vyrmResource/native/NativeDirectory.h"
#include "Extractor/vyrmResource/native/NativeTypes.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

/// The resources in a directory of text, list and ini files, which docs/resource-directory.md describes.
class VyrmNativeResource : public IVyrmResource {
public:
    using List = std::vector<std::string>;

    explicit VyrmNativeResource(ICallback* callback) : directory_(callback) {}

    void load(PlexaML&, const std::string&) override {}
    void loadFromFile(const std::string&, const std::string&) override {}
    void loadFromString(const std::string&, const std::string&) override {}
    void setPaths(const std::string& resourceDir, const std::string& rootDir,
                  const std::string& preferenceFile) override;
    void saveDefault(const std::string&) override {}
    ICallback* getCallback() const override { return directory_.callback(); }

    void getTags(List& list) const override { list = listFile("mtag.txt"); }
    void getKeys(List& list) const override { list = listFile(kKeysFile); }
    void getExcludedDirectories(List& list) const override { list = listFile("exclurep.lst"); }
    void getFileExtensions(List& list) const override { list = listFile("extensio.lst"); }
    void getDocIdTags(List& list) const override { list = listFile("docId.txt"); }
    void getLanguageUserAddedTerms(List& list) const override { list = languageFile(".add"); }
    void getUserAddedTerms(List& list) const override { list = listFile("dico.add"); }
    void getDynamicPosPatterns(List& list) const override { list = languageFile(".ptr"); }
    void getSynonymTerms(List& list) const override;
    void getExcludedExtractTerms(List& list) const override { list = listFile("dico.sup"); }
    void getForcedExtractTerms(List& list) const override { list = listFile("dico.pos"); }
    void getSubstitutionKeywords(List& list) const override { list = listFile("subs.kw"); }
    void getFuzzyExcludeTerms(List& list) const override { list = listFile("fuzzyexclude.add"); }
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
    IVyrmResourceNttDataIterator* createNttDataIterator(const std::string&) const override { return nullptr; }

    bool isUseFirstSupportedLanguage() const override { return identifier().useFirstSupportedLanguage; }
    const std::string& getFallbackLanguage() const override { return identifier().fallbackLanguage; }
    int getNumChars() const override { return identifier().numChars; }
    bool isVerbose() const override { return identifier().verbose; }
    const std::string& getLogFile() const override { return identifier().logFile; }
    void getLangIdentifierConfiguration(List& list) const override;

    eLang getDocumentLanguage() const override { return preferences().getLanguage(); }
    eLang getMainLanguage() const override { return preferences().getLanguage(); }
    int getMinCharPerExtract() const override { return preferences().getMinCharPerExtract(); }
    int getMaxCharPerExtract() const override { return preferences().getMaxCharPerExtract(); }
    int getTextualUnity() const override { return preferences().getTextualUnity(); }
    int getDocumentType() const override { return preferences().getDocumentType(); }
    int getMaxWordLength() const override { return preferences().getMaxWordLength(); }
    int getNbThreads() const override;
    const std::string& getParseSolution() const override;
    int getXtrFreqThreshold() const override { return preferences().getXtrFreqThreshold(); }
    bool isUpperCase() const override { return preferences().isUpperCase(); }
    bool isExtractDigit() const override { return preferences().isExtractDigit(); }
    bool isExtractMailUrl() const override { return preferences().isExtractMailUrl(); }
    bool isExtractNonLing() const override { return preferences().isExtractNonLing(); }
    int getTextEncoding() const override { return preferences().getTextEncoding(); }
    bool isExtractUniterms() const override { return preferences().isExtractUniterms(); }
    int getExtractionPatterns() const override { return preferences().getExtractionPatterns(); }
    int isNormalization() const override { return preferences().getNormalization(); }
    bool isFuzzyGrouping() const override { return preferences().isFuzzyGrouping(); }
    bool isPersonGrouping() const override { return preferences().isPersonGrouping(); }
    int getFuzzyGroupingMinChar() const override { return preferences().getFuzzyGroupingMinChar(); }
    int getNbPlainPermutedWords() const override { return preferences().getNbPlainPermutedWords(); }
    int getMemoryMb() const override { return preferences().getMemoryMb(); }
    bool isCheckValidExtension() const override { return preferences().isCheckValidExtension(); }
    const std::string& getFilteringDir() const override { return emptyText_; }
    const std::string& getSortDate() const override { return emptyText_; }
    bool isGermanFiltering() const override { return preferences().isGermanFiltering(); }
    bool isApplyTla() const override { return preferences().isApplyTla(); }
    const std::string& getTlaOutputMode() const override { return preferences().getTlaOutputMode(); }
    const std::string& getTlaOutputFile() const override { return preferences().getTlaOutputFile(); }
    bool isTlaHitOnly() const override { return preferences().isTlaHitOnly(); }
    bool isTlaManageDbl() const override { return false; }
    bool isSaveResultInRepository() const override { return preferences().isSaveResultInRepository(); }
    bool isSaveMatchInRepository() const override { return preferences().isSaveMatchInRepository(); }
    int getTermContainerDepth() const override { return preferences().getTermContainerDepth(); }
    const std::string& getLanguageWeaverHostname() const override {
        return preferences().getLanguageWeaverHostname();
    }
    int getLanguageWeaverPort() const override { return preferences().getLanguageWeaverPort(); }
    const std::string& getLanguageWeaverSourceLanguage() const override {
        return preferences().getLanguageWeaverSourceLanguage();
    }
    const std::string& getLanguageWeaverTargetLanguage() const override {
        return preferences().getLanguageWeaverTargetLanguage();
    }
    int getTranslationAccuracy() const override { return preferences().getTranslationAccuracy(); }
    const std::string& getTranslationDirectory() const override { return emptyText_; }
    bool isReUseTranslation() const override { return preferences().isReUseTranslation(); }
    bool isSuspendInvalidChar() const override { return preferences().isSuspendInvalidChar(); }
    int getLinkType() const override { return preferences().getLinkType(); }
    bool isCharCodesStop() const override { return preferences().isCharCodesStop(); }
    const std::string& getListCharCodesStop() const override { return preferences().getListCharCodesStop(); }
    bool isCreateMinimalModel() const override { return true; }
    bool isOptimiseSpeed() const override { return true; }
    bool isShowJapaneseNativeResult() const override { return false; }
    const std::string& getShowJapaneseNativeResultOutputFile() const override { return emptyText_; }
    const std::string& getTlaJapaneseSenseMode() const override { return emptyText_; }
    void getTlaJapaneseAlgorithms(List&) const override {}
    void getGroupJapaneseAlgorithms(List&) const override {}

private:
    struct IdentifierSettings {
        explicit IdentifierSettings(const ConfigFile& ini);

        bool useFirstSupportedLanguage;
        std::string fallbackLanguage;
        int numChars;
        std::string configurationFile;
        bool verbose;
        std::string logFile;
    };

    const Prefer& preferences() const { return directory_.preferences(); }
    /// A directory without preferences is no resource, so most operations fail on one.
    void loadPreferences() const { preferences(); }

    const List& listFile(const std::string& name, HashLines hashLines = HashLines::Entries) const;
    /// The list whose name is that of the working language followed by `suffix`.
    const List& languageFile(const char* suffix) const;
    const ConfigFile& textLinkIni() const { return directory_.ini(preferences().getTlaIniFile()); }
    const IdentifierSettings& identifier() const;
    /// Those of the working language.
    const NativeTypes& types() const;

    NativeDirectory directory_;
    const std::string emptyText_;

    mutable std::mutex mutex_;  // guards the two caches below, never while a file is read
    mutable std::optional<IdentifierSettings> identifier_;
    mutable std::map<eLang, NativeTypes> typesByLanguage_;
};

}  // namespace OVEX
