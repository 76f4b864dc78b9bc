/*
 * Declares a resource whose contents come from a directory set with setPaths, not from a model.
 * Simple getters are answered inline from a list of directory_ or from the identifier settings;
 * those that combine files or build iterators are defined in the source file. The getters are
 * const yet may read files on first use, which is why the caches and their mutex are mutable.
 * Iterators are returned as raw pointers to new objects.
 */
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "Extractor/vyrmResource/EngineOptionsResource.h"
#include "Extractor/vyrmResource/native/NativeDirectory.h"
#include "Extractor/vyrmResource/native/NativeTypes.h"

namespace OVEX {

/// The resources in a directory of text, list and ini files, which docs/resource-directory.md describes.
class VyrmNativeResource : public EngineOptionsResource {
public:
    explicit VyrmNativeResource(ICallback* callback) : directory_(callback) {}

    // The load and save functions do nothing, so calling them leaves the resource as it was; only
    // setPaths chooses what is read.
    void load(PlexaML&, const std::string&) override {}
    void loadFromFile(const std::string&, const std::string&) override {}
    void loadFromString(const std::string&, const std::string&) override {}
    void setPaths(const std::string& resourceDir, const std::string& rootDir,
                  const std::string& preferenceFile) override;
    void saveDefault(const std::string&) override {}
    ICallback* getCallback() const override { return directory_.callback(); }

    // Assignment copies the kept list over the caller's, so the caller may change its copy without
    // affecting later calls.
    void getTags(List& list) const override { list = listFile("mtag.txt"); }
    void getKeys(List& list) const override { list = listFile(kKeysFile); }
    void getExcludedDirectories(List& list) const override { list = listFile("exclurep.lst"); }
    void getFileExtensions(List& list) const override { list = listFile("extensio.lst"); }
    void getDocIdTags(List& list) const override { list = listFile("docId.txt"); }
    void getLanguageUserAddedTerms(List& list) const override { list = languageFile(".add"); }
    void getUserAddedTerms(List& list) const override { list = listFile("dico.add"); }
    void getDynamicPosPatterns(List& list) const override { list = languageFile(".ptr"); }
    void getSynonymTerms(List& list) const override;
    void getExcludedExtractTerms(List& list) const override;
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
    // There is no such data in a directory, so callers must expect null here.
    IVyrmResourceNttDataIterator* createNttDataIterator(const std::string&) const override { return nullptr; }

    // The first of these calls reads the ini file, and the later ones use the kept settings.
    // Returned strings are references into identifier_, which isn't replaced once set, so they
    // last as long as this object.
    bool isUseFirstSupportedLanguage() const override { return identifier().useFirstSupportedLanguage; }
    const std::string& getFallbackLanguage() const override { return identifier().fallbackLanguage; }
    int getNumChars() const override { return identifier().numChars; }
    bool isVerbose() const override { return identifier().verbose; }
    const std::string& getLogFile() const override { return identifier().logFile; }
    void getLangIdentifierConfiguration(List& list) const override;

protected:
    const EngineOptions& options() const override { return directory_.options(); }
    const EngineOptions& presetOptions() const override;

private:
    // The members have no initializers of their own: a new one must also be set in the
    // constructor, or it stays indeterminate if it is a number or a flag.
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

    // The result belongs to directory_. A file whose hash lines are comments must be requested
    // with HashLines::Comments, since the default treats them as entries.
    const List& listFile(const std::string& name, HashLines hashLines = HashLines::Entries) const;
    /// The list whose name is that of the working language followed by `suffix`.
    const List& languageFile(const char* suffix) const;
    // The preferences name this file, so they are loaded before it can be looked up.
    const ConfigFile& textLinkIni() const { return directory_.ini(preferences().getTlaIniFile()); }
    const IdentifierSettings& identifier() const;
    /// Those of the working language.
    const NativeTypes& types() const;

    // Must stay declared before typesByLanguage_: NativeTypes holds a reference to it, and members
    // are destroyed in reverse order. The mutex makes the class neither copyable nor movable, so
    // that reference can't end up pointing into another object.
    NativeDirectory directory_;

    mutable std::mutex mutex_;  // guards the two caches below, never while a file is read
    // Empty until identifier() first succeeds; a reading that throws leaves it empty, and the next
    // call tries again.
    mutable std::optional<IdentifierSettings> identifier_;
    // A map rather than a vector, because types() returns references to the values and later
    // insertions must not move them.
    mutable std::map<eLang, NativeTypes> typesByLanguage_;
};

}  // namespace OVEX
