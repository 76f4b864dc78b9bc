#pragma once

#include <set>
#include <string>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"

namespace OVEX {

class PlexaML;

/// The engine's project: besides what it serves the stages, the folders, resource loads and repositories
/// that the facade sets up. The same rules hold as for IProjectServices.
class IVyrmProject : public IProjectServices {
public:
    virtual void setRootDir(const std::string& path) = 0;
    virtual void setLogDir(const std::string& path) = 0;
    /// The folder set, or else the first of "../../log" and "../.." above the work folder that exists when
    /// asked, which is kept from then on; empty while there is none.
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
    virtual xt::CAbbreviationManager* getAbbreviationManager() = 0;
    virtual xt::CNormalizationManager* getNormalizationManager() = 0;

    virtual bool isInitialized() = 0;
    virtual std::set<std::string>& getWords() = 0;
    /// Adds words, separated by blanks, tabs, commas or colons, to getWords().
    virtual void addWords(const std::string& text) = 0;
};

/// A new project, which the caller deletes. The callback must outlive it.
IVyrmProject* createVyrmProject(ICallback* callback);

}  // namespace OVEX
