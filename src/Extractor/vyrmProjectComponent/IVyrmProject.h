#pragma once

#include <set>
#include <string>

#include "Extractor/vyrmDocumentProcessor/NormalizationContext.h"

namespace OVEX {

class CNonLingEntities;
class CTypeSet;
class FuzzyKeyBuilder;
class ICallback;
class IDocumentProcessor;
class IVyrmRepository;
class IVyrmResource;
class LanguageWordSets;
class PlexaML;

/// What the stages of one engine share: folders, callback, resource, repositories and documents, and the
/// language components, which are built from the resource on first use.
///
/// The project owns what it hands out, createTypes() aside. It has no lock: ask for a component once before
/// threads share it. Whatever needs the resource throws CException 1211 when none is loaded.
class IVyrmProject {
public:
    virtual ~IVyrmProject() = default;

    virtual void setRootDir(const std::string& path) = 0;
    virtual const std::string& getRootDir() = 0;
    virtual void setLogDir(const std::string& path) = 0;
    /// When none was set, a folder found above the work folder; empty when there is none.
    virtual const std::string& getLogDir() = 0;
    /// Creates the folder, or throws CException 1105.
    virtual void setTranslationDir(const std::string& path) = 0;
    virtual const std::string& getTranslationDir() = 0;

    // Each load deletes the previous resource and its language components. A failed load leaves none.
    virtual void loadResourcesFromModel(PlexaML& model) = 0;
    virtual void loadResourcesFromFile(const std::string& path) = 0;
    virtual void loadResourcesFromString(const std::string& xml) = 0;
    virtual void loadNativeResources(const std::string& resourceDir, const std::string& rootDir,
                                     const std::string& preferenceFile) = 0;

    /// The model stays the caller's and must outlive the input repository's use of it.
    virtual void setInputModel(PlexaML* model) = 0;
    virtual void setInputRepositoryFile(const std::string& path) = 0;
    virtual void setInputRepositoryFileW(std::wstring path) = 0;
    virtual void setInputRepositoryDatabase(const std::string& path) = 0;
    /// Sets the work folder and says whether an output repository was opened in it.
    virtual bool openOutputRepository(const std::string& directory) = 0;
    /// Creates the folder, or throws CException.
    virtual void setWorkDir(const std::string& path) = 0;
    virtual void finishOutputRepository(int first, int second, int third) = 0;
    virtual void saveResources() = 0;

    /// To be called after the resource's language was switched.
    virtual void onLanguageChanged() = 0;
    /// Deletes the type set, the managers, the entities and the normalization context.
    virtual void releaseLanguageComponents() = 0;
    /// The type set of a CTypeSet mode; it lives until another mode is asked for.
    virtual CTypeSet* getTypes(int mode) = 0;
    /// A new type set, which the caller deletes.
    virtual CTypeSet* createTypes(int mode) = 0;
    virtual xt::CAbbreviationManager* getAbbreviationManager() = 0;
    virtual xt::CNormalizationManager* getNormalizationManager() = 0;
    virtual CNonLingEntities* getNonLingEntities() = 0;
    virtual bool isNonLingEntityType(int typeId) = 0;
    /// Puts the entity's normal form into `out`, or nothing when it has none, and returns that text.
    virtual const char* normalizeNonLingEntity(const std::string& text, int typeId, std::string& out) = 0;
    virtual NormalizationContext* getNormalizationContext() = 0;

    virtual IDocumentProcessor* getDocumentProcessor() = 0;
    virtual ICallback* getCallback() = 0;
    virtual bool isInitialized() = 0;
    virtual LanguageWordSets& getLanguageWordSets() = 0;
    virtual FuzzyKeyBuilder& getFuzzyKeyBuilder() = 0;
    virtual IVyrmResource* getResource() = 0;
    /// May be null.
    virtual IVyrmRepository* getInputRepository() = 0;
    /// May be null.
    virtual IVyrmRepository* getOutputRepository() = 0;
    virtual std::string getWorkDir() = 0;
    virtual std::set<std::string>& getWords() = 0;
    /// Adds words, separated by blanks, tabs, commas or colons, to getWords().
    virtual void addWords(const std::string& text) = 0;

    /// From now on each document types the pseudo terms of its relations anew, so that it is read the same
    /// whatever came before it. The documents must then be indexed one at a time.
    void isolateDocuments() { isolatesDocuments_ = true; }
    bool isolatesDocuments() const { return isolatesDocuments_; }

private:
    bool isolatesDocuments_ = false;
};

/// A new project, which the caller deletes. The callback must outlive it.
IVyrmProject* createVyrmProject(ICallback* callback);

}  // namespace OVEX
