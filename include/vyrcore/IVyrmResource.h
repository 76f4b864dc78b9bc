#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/Export.h"
#include "common/eLang.h"
#include "vyrcore/IVyrmResourceItems.h"

namespace OVEX {

class ICallback;
class PlexaML;

/// The values of IVyrmResource::getTextualUnity.
enum TextualUnity : int { kUnityParagraph = 0, kUnityDocument = 1 };

/// The values of IVyrmResource::getDocumentType.
enum DocumentType : int {
    kFullText = 0,
    kStructuredText = 1,
    kXmlText = 2,
    kPelkDatabaseText = 3,
    kXmlDatabaseText = 4,
};

/// The values of IVyrmResource::getExtractionPatterns.
enum ExtractionPatterns : int { kHardCodedPatterns = 0, kDynamicPatterns = 1 };

struct ResourceTypeInfo {
    int id;
    std::string code;
    std::string name;
};

/// One set of linguistic resources and options, from a native directory or from a text model.
///
/// Const operations may be called from several threads at once, as long as no other operation runs.
/// What is missing from the source is empty or at its default; only a native resource's preference
/// file is required, and whichever operation first needs it throws CException when it is missing or
/// wrong. Texts answered by reference live as long as the resource. The caller deletes what a
/// `create` operation answers.
class OVEX_API IVyrmResource {
public:
    virtual ~IVyrmResource();

    // Loading. Each kind of resource ignores the operations of the other kind.

    /// Takes the resources from `model`. When `directory` holds default_plexaml.xml the model is
    /// merged over it, and `model` receives the result. Throws CException 1180 on failure.
    virtual void load(PlexaML& model, const std::string& directory) = 0;
    virtual void loadFromFile(const std::string& file, const std::string& directory) = 0;
    virtual void loadFromString(const std::string& xml, const std::string& directory) = 0;
    /// Says where the native files lie; the root directory is searched first. Reads nothing yet.
    virtual void setPaths(const std::string& resourceDir, const std::string& rootDir,
                          const std::string& preferenceFile) = 0;
    /// Writes a text model's settings to default_plexaml.xml in `directory`.
    virtual void saveDefault(const std::string& directory) = 0;
    virtual ICallback* getCallback() const = 0;

    // Lists. Each replaces the content of `list`.

    virtual void getTags(std::vector<std::string>& list) const = 0;
    virtual void getKeys(std::vector<std::string>& list) const = 0;
    virtual void getExcludedDirectories(std::vector<std::string>& list) const = 0;
    virtual void getFileExtensions(std::vector<std::string>& list) const = 0;
    virtual void getDocIdTags(std::vector<std::string>& list) const = 0;
    virtual void getLanguageUserAddedTerms(std::vector<std::string>& list) const = 0;
    virtual void getUserAddedTerms(std::vector<std::string>& list) const = 0;
    virtual void getDynamicPosPatterns(std::vector<std::string>& list) const = 0;
    virtual void getSynonymTerms(std::vector<std::string>& list) const = 0;
    virtual void getExcludedExtractTerms(std::vector<std::string>& list) const = 0;
    virtual void getForcedExtractTerms(std::vector<std::string>& list) const = 0;
    virtual void getSubstitutionKeywords(std::vector<std::string>& list) const = 0;
    virtual void getFuzzyExcludeTerms(std::vector<std::string>& list) const = 0;
    virtual void getAbbreviations(std::vector<std::string>& list) const = 0;
    virtual void getNormalizationTerms(std::vector<std::string>& list) const = 0;

    // Types, entities and text-link definitions, for the working language.

    virtual IVyrmResourceTypeIterator* createTypeIterator() const = 0;
    virtual IVyrmResourceForcedTypeTermIterator* createForcedTypeTermIterator() const = 0;
    virtual IVyrmResourceNonLingEntityIterator* createNonLingEntityIterator() const = 0;
    virtual IVyrmResourceRegexpMacroIterator* createRegexpMacroIterator() const = 0;
    /// Language 0 asks for the expressions that serve every language.
    virtual IVyrmResourceNonLingRegexpIterator* createNonLingRegexpIterator(
        int language, const std::string& entityName) const = 0;
    virtual IVyrmResourceNonLingNormalizationIterator* createNonLingNormalizationIterator(
        int language, const std::string& entityName) const = 0;
    virtual IVyrmResourceTlaVariablesIterator* createTlaVariablesIterator() const = 0;
    virtual IVyrmResourceTlaMacrosIterator* createTlaMacrosIterator() const = 0;
    virtual IVyrmResourceTlaSetsIterator* createTlaSetsIterator() const = 0;
    /// Null for a native resource.
    virtual IVyrmResourceNttDataIterator* createNttDataIterator(const std::string& name) const = 0;

    // The language identifier.

    virtual bool isUseFirstSupportedLanguage() const = 0;
    virtual const std::string& getFallbackLanguage() const = 0;
    /// How many characters of a text are examined.
    virtual int getNumChars() const = 0;
    virtual bool isVerbose() const = 0;
    virtual const std::string& getLogFile() const = 0;
    /// Pass an empty list: a text-model resource appends to it.
    virtual void getLangIdentifierConfiguration(std::vector<std::string>& list) const = 0;

    // Options.

    virtual eLang getDocumentLanguage() const = 0;
    virtual eLang getMainLanguage() const = 0;
    virtual int getMinCharPerExtract() const = 0;
    virtual int getMaxCharPerExtract() const = 0;
    /// A TextualUnity.
    virtual int getTextualUnity() const = 0;
    /// A DocumentType.
    virtual int getDocumentType() const = 0;
    virtual int getMaxWordLength() const = 0;
    /// 0 for a native resource, which has no such setting. A text-model resource answers at least 1,
    /// and its first call makes that OpenMP's thread count.
    virtual int getNbThreads() const = 0;
    virtual const std::string& getParseSolution() const = 0;
    virtual int getXtrFreqThreshold() const = 0;
    virtual bool isUpperCase() const = 0;
    virtual bool isExtractDigit() const = 0;
    virtual bool isExtractMailUrl() const = 0;
    virtual bool isExtractNonLing() const = 0;
    /// An EncodingId; -2 leaves the choice to the encoding identifier.
    virtual int getTextEncoding() const = 0;
    virtual bool isExtractUniterms() const = 0;
    /// An ExtractionPatterns.
    virtual int getExtractionPatterns() const = 0;
    /// 0 or 1.
    virtual int isNormalization() const = 0;
    virtual bool isFuzzyGrouping() const = 0;
    virtual bool isPersonGrouping() const = 0;
    virtual int getFuzzyGroupingMinChar() const = 0;
    virtual int getNbPlainPermutedWords() const = 0;
    virtual int getMemoryMb() const = 0;
    virtual bool isCheckValidExtension() const = 0;
    virtual const std::string& getFilteringDir() const = 0;
    virtual const std::string& getSortDate() const = 0;
    virtual bool isGermanFiltering() const = 0;
    virtual bool isApplyTla() const = 0;
    /// Empty when no text-link output file is wanted.
    virtual const std::string& getTlaOutputMode() const = 0;
    virtual const std::string& getTlaOutputFile() const = 0;
    virtual bool isTlaHitOnly() const = 0;
    virtual bool isTlaManageDbl() const = 0;
    virtual bool isSaveResultInRepository() const = 0;
    virtual bool isSaveMatchInRepository() const = 0;
    virtual int getTermContainerDepth() const = 0;
    virtual const std::string& getLanguageWeaverHostname() const = 0;
    virtual int getLanguageWeaverPort() const = 0;
    virtual const std::string& getLanguageWeaverSourceLanguage() const = 0;
    virtual const std::string& getLanguageWeaverTargetLanguage() const = 0;
    virtual int getTranslationAccuracy() const = 0;
    virtual const std::string& getTranslationDirectory() const = 0;
    virtual bool isReUseTranslation() const = 0;
    virtual bool isSuspendInvalidChar() const = 0;
    /// 0 file, 1 http.
    virtual int getLinkType() const = 0;
    virtual bool isCharCodesStop() const = 0;
    virtual const std::string& getListCharCodesStop() const = 0;
    virtual bool isCreateMinimalModel() const = 0;
    virtual bool isOptimiseSpeed() const = 0;
    virtual bool isShowJapaneseNativeResult() const = 0;
    virtual const std::string& getShowJapaneseNativeResultOutputFile() const = 0;
    virtual void getTlaJapaneseAlgorithms(std::vector<std::string>& list) const = 0;
    virtual void getGroupJapaneseAlgorithms(std::vector<std::string>& list) const = 0;
    virtual const std::string& getTlaJapaneseSenseMode() const = 0;

    /// The working language: the one given to setLanguage, else the main language. Translated text is
    /// English; a target language that is not a known code throws CException 1181.
    virtual eLang getLanguage() const;
    /// The most words that an extracted term may have.
    virtual int getExtractMaxWords() const;
    /// Changes the working language for good and tells the callback.
    virtual void setLanguage(eLang language);

    /// Adds the types of the working language to those that the lookups below know. Of two types with
    /// the same id, code or name, the first stays.
    void initTypeInfo();
    /// "U" for an unknown id.
    const char* getTypeCode(int id) const;
    /// "Unknown" for an unknown id.
    const char* getTypeName(int id) const;
    bool isValidTypeId(int id) const;
    /// Finds codes of one character only; otherwise kNoTypeId.
    int getUniqTypeId(const std::string& code) const;
    /// kNoTypeId for an unknown name.
    int getUniqTypeIdByName(const std::string& name) const;

    /// Whether documents can be extracted and indexed in a single pass.
    bool isOneParseSolution() const;

    /// Differs from one resource to another and after each load, so it can key what is derived from them.
    std::uint64_t getSerialNumber() const { return serialNumber_; }

    /// `directory`/dic/english.ext, and so on for the other languages.
    static std::string getCompiledLanguageDictionary(const std::string& directory, eLang language);
    /// `directory`/dic/english.txt, and so on.
    static std::string getSourceLanguageDictionary(const std::string& directory, eLang language);
    /// `directory`/dic/organization.ext, and so on; persons are in name.ext.
    static std::string getCompiledTypeDictionary(const std::string& directory, const std::string& typeName);

protected:
    IVyrmResource() = default;
    IVyrmResource(const IVyrmResource&) = default;
    IVyrmResource& operator=(const IVyrmResource&) = default;

    bool isLanguageSet() const { return languageSet_; }
    void renewSerialNumber() { serialNumber_ = takeSerialNumber(); }

private:
    static std::uint64_t takeSerialNumber();

    std::uint64_t serialNumber_ = takeSerialNumber();
    bool languageSet_ = false;
    eLang language_{};
    std::map<int, ResourceTypeInfo> typesById_;
    std::map<std::string, ResourceTypeInfo> typesByCode_;
    std::map<std::string, ResourceTypeInfo> typesByName_;
};

}  // namespace OVEX
