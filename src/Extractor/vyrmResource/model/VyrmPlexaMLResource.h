#pragma once

#include <atomic>

#include "Extractor/vyrmResource/EngineOptionsResource.h"
#include "Extractor/vyrmResource/RecordIterator.h"
#include "Extractor/vyrmResource/model/ExtractorService.h"
#include "Extractor/vyrmResource/model/VyrmPlexaMLResourceType.h"
#include "plexaml/PlexaML.h"
#include "plexaml/PlexaMLDef.h"

namespace OVEX {

/// The resources in a text-model document: its types, and the parameters and groups of its EXTRACTOR
/// service. Options and types are taken at the load; groups are shared with the model that was loaded.
///
/// The term lists and types are read in ModelTerms.cpp, the definitions in ModelDefinitions.cpp.
class VyrmPlexaMLResource final : public EngineOptionsResource {
public:
    explicit VyrmPlexaMLResource(ICallback* callback);

    void load(PlexaML& model, const std::string& directory) override;
    void loadFromFile(const std::string& file, const std::string& directory) override;
    void loadFromString(const std::string& xml, const std::string& directory) override;
    void setPaths(const std::string&, const std::string&, const std::string&) override {}
    void saveDefault(const std::string& directory) override;
    ICallback* getCallback() const override { return callback_; }

    void getTags(List& list) const override { list = processorList(Def::_PARAM_NAME_TAGS_STR); }
    void getKeys(List& list) const override { list = processorList(Def::_PARAM_NAME_KEYS_STR); }
    void getExcludedDirectories(List& list) const override {
        list = processorList(Def::_PARAM_NAME_EXCLUDED_DIRECTORIES_STR);
    }
    void getFileExtensions(List& list) const override {
        list = processorList(Def::_PARAM_NAME_FILE_EXTENSIONS_STR);
    }
    void getDocIdTags(List& list) const override { list = processorList(Def::_PARAM_NAME_DOCID_TAGS_STR); }
    /// A model that names no file extensions has none to hold its documents to: they are read whatever
    /// their extension, as a native directory reads those that its own list names.
    bool isCheckValidExtension() const override {
        return options_.checkValidExtension && !processorList(Def::_PARAM_NAME_FILE_EXTENSIONS_STR).empty();
    }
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

    bool isUseFirstSupportedLanguage() const override;
    const std::string& getFallbackLanguage() const override;
    int getNumChars() const override;
    bool isVerbose() const override;
    const std::string& getLogFile() const override;
    void getLangIdentifierConfiguration(List& list) const override;

    eLang getMainLanguage() const override;
    int getNbThreads() const override;

    /// The groups of a role in the working language, and of one type unless `typeId` is kNoTypeId.
    /// Documents in all languages take the abbreviations of every language.
    std::vector<const lexGroup_*> collectLexGroups(const std::string& role, int typeId = kNoTypeId) const;

protected:
    const EngineOptions& options() const override { return options_; }
    const EngineOptions& presetOptions() const override { return options_; }

private:
    using Def = PlexaMLDef;

    List processorList(const std::string& name) const {
        return service_.values(Def::_PARAMETERS_NAME_DOCPROCESSOR_SETTINGS_STR, name);
    }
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
    EngineOptions options_;
    SharedRecords<VyrmPlexaMLResourceType> types_;
    mutable std::atomic<int> threadCount_ = 0;
};

}  // namespace OVEX
