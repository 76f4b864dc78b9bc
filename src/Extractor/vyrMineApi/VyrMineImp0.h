/*
 * Declares the facade through which a caller feeds in documents, runs extraction, typing, grouping
 * and indexing, and writes the results to an output repository. Private accessors hand out the
 * document processor, dictionary, extractor and index by reference, while the stages themselves
 * hang off owning pointers whose order matters. The store operations share one switch, the
 * resource's setting to save results. With it off they write nothing and the bool ones answer
 * false; with it on, those that write need an output repository opened beforehand, or they throw
 * an engine error.
 */
#pragma once

#include <memory>

#include "vyrcore/IVyrMine.h"

namespace OVEX {

class IDocumentProcessor;
class IVyrmGrouping;
class VyrmDico;
class VyrmExtractImp0;
class VyrmIndexImp0;

/// Owns the project and the stages that work on it, makes each on first use and forwards to them.
class VyrMineImp0 final : public IVyrMine {
public:
    explicit VyrMineImp0(ICallback& callback);
    // Defined out of line because destroying the unique_ptr members needs the complete stage
    // types, which are merely declared above.
    ~VyrMineImp0() override;

    void setRootDir(const std::string& path) override;
    void setWorkDir(const std::string& path) override;
    void setLogDir(const std::string& path) override;
    const std::string& getRootDir() override;
    void addWords(const std::string& text) override;
    void setTranslationDir(const std::string& path) override;
    const std::string& getTranslationDir() override;
    void loadResourcesFromModel(PlexaML& model) override;
    void loadResourcesFromFile(const std::string& path) override;
    void loadResourcesFromString(const std::string& xml) override;
    void loadNativeResources(const std::string& resourceDir, const std::string& rootDir,
                             const std::string& preferenceFile) override;
    IVyrmResource* getResource() override;
    IVyrmProject* getProject() override;
    void setInputModel(PlexaML* model) override;
    void setInputRepositoryFile(const std::string& path) override;
    void setInputRepositoryFileW(std::wstring path) override;
    void setInputRepositoryDatabase(const std::string& path) override;
    // When results are not saved, no repository is opened and the directory becomes the project's
    // work directory instead.
    void openOutputRepository(const std::string& directory) override;
    // May return null, so code that must write goes through outputRepository(), which turns null
    // into an engine error.
    IVyrmRepository* getOutputRepository() override;
    void finishOutputRepository() override;
    void reserved21() override;
    int detectFolderLanguage(const std::string& path) override;
    int detectLanguage() override;
    void addDirectory(const std::string& path) override;
    void addListFile(const std::string& path, int maxDocuments) override;
    void addText(const std::string& text) override;
    void addRepository(const std::string& path) override;
    void clearDocuments() override;
    int preprocessDocuments() override;
    // The caller owns the returned iterator and must delete it, as storeDocuments() does through a
    // unique_ptr.
    IDocumentProcessorItemIterator* createItemIterator() override;
    // Makes an item that belongs to the caller and that one iterator can fill again and again.
    IDocumentProcessorItem* createDocumentItem() override;
    IVyrmDocumentIterator* createDocumentIterator() override;
    void mergeExtractedConcepts() override;
    int extractDocuments() override;
    void addExtractDirectory(const std::string& path, bool flag) override;
    void addExtractListFile(const std::string& path, bool flag) override;
    void addExtractDocumentList(const std::string& text, bool flag) override;
    VyrmConcept* findTerm(const std::string& term) override;
    int reserved39() override;
    void runTyping() override;
    void runForcing() override;
    IVyrmTypeIterator* createTypeIterator() override;
    void group() override;
    IVyrmConceptIterator* createConceptIterator(bool withExcluded) override;
    bool compileTlaPatterns() override;
    int indexDocuments(bool flag) override;
    void addIndexDirectory(const std::string& path, bool flag, bool keep) override;
    void addIndexListFile(const std::string& path, bool flag, bool keep) override;
    void addIndexDocumentList(const std::string& text, bool flag, bool keep, bool raw) override;
    IVyrmDocumentIterator* createExtractDocumentIterator() override;
    IVyrmConceptIterator* createLeadTermsIterator() override;
    IVyrmConceptIterator* createReverseLeadTermsIterator() override;
    IVyrmIndexedRelationsIterator* createIndexedRelationsIterator() override;
    IVyrmPseudoTermsIterator* createPseudoTermsIterator() override;
    IVyrmPseudoTypesIterator* createPseudoTypesIterator() override;
    void saveResources() override;
    bool storeLanguage(int language) override;
    // False covers two cases, saving switched off and a false answer from the repository, so by
    // itself it does not signal a failure.
    bool storeDocument(IDocumentProcessorItem* item) override;
    // Adds to both counters without resetting them. Starting from zeros, ten documents of which
    // two fail leave errors at 2 and documents at 10.
    void storeDocuments(int& errors, int& documents) override;
    void storeTypes() override;
    bool storeType(IVyrmType* type) override;
    // Returns 0 when results are not saved, the repository's own answer when matches are saved,
    // and otherwise the sum of the document's term counts.
    unsigned int storeDocumentMatches(IVyrmDocument& document) override;
    void storeTerms() override;
    bool storeTerm(VyrmConcept* term) override;
    bool storeTermLinks(VyrmConcept* term) override;
    void storeRelations() override;
    bool storeRelation(VyrmIndexedRelation* relation) override;
    bool storePseudoTerm(VyrmConcept* term) override;
    void storePseudoTerms() override;
    bool storePseudoType(VyrmPseudoType* type) override;
    void storePseudoTypes() override;
    bool storeSummary(std::vector<int> summary) override;
    void clearTerms() override;
    void setLeadTermsFromRepository(int minOccurrences, int minDocuments) override;
    void clearGrouping() override;
    void resetTerms() override;
    void prepareDictionaryChecked() override;
    void prepareDictionary() override;
    // Runs the storing steps in their required order and finishes the repository. The counters
    // grow as in storeDocuments() and go into the stored summary.
    void fillOutputRepository(int summaryValue, int& errors, int& documents) override;
    IDocumentProcessor* getDocumentProcessor() override;
    void isolateDocuments() override;

private:
    IDocumentProcessor& documents();
    VyrmDico& getDictionary();
    VyrmExtractImp0& extractor();
    VyrmIndexImp0& index();

    void releaseResource();
    void switchLanguage(int language);
    void switchToMainLanguage();
    int mainLanguage();
    int extractEveryLanguage();
    int extractInWorkingLanguage();
    void prepareIndexing();
    // Reads the setting from the resource at each call, so a change of resources between calls can
    // change the answer.
    bool savesResults();
    // Meant to be called after savesResults() has said yes, since it throws when no repository is
    // open.
    IVyrmRepository& outputRepository();

    // Each of these may point to the ones before it, and is destroyed before them.
    std::unique_ptr<IVyrmProject> project_;
    std::unique_ptr<VyrmDico> dictionary_;
    std::unique_ptr<VyrmIndexImp0> index_;
    std::unique_ptr<IVyrmGrouping> grouping_;
    std::unique_ptr<VyrmExtractImp0> extractor_;
};

}  // namespace OVEX
