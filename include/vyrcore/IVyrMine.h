#pragma once

#include <string>
#include <vector>

#include "common/Export.h"

namespace OVEX {

class ICallback;
class IDocumentProcessor;
class IDocumentProcessorItem;
class IDocumentProcessorItemIterator;
class IVyrmConceptIterator;
class IVyrmDocument;
class IVyrmDocumentIterator;
class IVyrmIndexedRelationsIterator;
class IVyrmProject;
class IVyrmPseudoTermsIterator;
class IVyrmPseudoTypesIterator;
class IVyrmRepository;
class IVyrmResource;
class IVyrmType;
class IVyrmTypeIterator;
class PlexaML;
class VyrmConcept;
class VyrmIndexedRelation;
class VyrmPseudoType;

/// The engine. A run loads resources, adds documents, calls extractDocuments(), group() and
/// indexDocuments() in that order, and reads the results through the iterators.
///
/// Ownership: the caller deletes whatever a create...() operation returns, before it deletes the engine or
/// loads other resources. Everything else, concepts and relations included, stays the engine's.
///
/// Threads: one caller at a time. Operations start worker threads of their own, which may call the callback
/// and have finished when the operation returns. Separate engines are independent.
///
/// Failure: operations throw CException, with code 0 when the callback asked to cancel and 1211 when they
/// need resources and none are loaded. The engine stays usable. A bad document is only a warning.
///
/// Paths are UTF-8; terms are in the default encoding.
class OVEX_API IVyrMine {
public:
    IVyrMine() = default;
    IVyrMine(const IVyrMine&) = default;
    IVyrMine& operator=(const IVyrMine&) = default;
    virtual ~IVyrMine();

    /// Always an empty text, which lives as long as the library.
    static std::string& langIdToString(int languageId);

    /// The folder of the default model and the compiled dictionaries, with its final separator.
    virtual void setRootDir(const std::string& path) = 0;
    /// The folder for output files, with its final separator. It is created when it is missing.
    virtual void setWorkDir(const std::string& path) = 0;
    virtual void setLogDir(const std::string& path) = 0;
    virtual const std::string& getRootDir() = 0;
    /// Adds words, separated by blanks, tabs, commas or colons, to the project's word list.
    virtual void addWords(const std::string& text) = 0;
    /// The folder is created when it is missing.
    virtual void setTranslationDir(const std::string& path) = 0;
    virtual const std::string& getTranslationDir() = 0;

    // Resources. Each load replaces the resources in use; documents and concepts stay.
    virtual void loadResourcesFromModel(PlexaML& model) = 0;
    virtual void loadResourcesFromFile(const std::string& path) = 0;
    virtual void loadResourcesFromString(const std::string& xml) = 0;
    virtual void loadNativeResources(const std::string& resourceDir, const std::string& rootDir,
                                     const std::string& preferenceFile) = 0;
    virtual IVyrmResource* getResource() = 0;
    virtual IVyrmProject* getProject() = 0;

    /// Names the text model that setLeadTermsFromRepository() reads. It stays the caller's and must live
    /// until then.
    virtual void setInputModel(PlexaML* model) = 0;
    virtual void setInputRepositoryFile(const std::string& path) = 0;
    virtual void setInputRepositoryFileW(std::wstring path) = 0;
    /// There is no database repository: this leaves the engine without an input repository.
    virtual void setInputRepositoryDatabase(const std::string& path) = 0;
    /// Sets the work folder. There is no output repository to open.
    virtual void openOutputRepository(const std::string& directory) = 0;
    /// May be null.
    virtual IVyrmRepository* getOutputRepository() = 0;
    virtual void finishOutputRepository() = 0;
    virtual void reserved21() = 0;

    /// The language of the folder's first document, or -1 when that cannot be read.
    virtual int detectFolderLanguage(const std::string& path) = 0;
    /// The language of the first document added to the engine, or -1 when that cannot be read.
    virtual int detectLanguage() = 0;

    /// Adds a file, or every file below a folder. A single file that holds "<path>" is read as a list of
    /// other files, so add untrusted files by their folder.
    virtual void addDirectory(const std::string& path) = 0;
    /// Adds the documents that a list file names; a `maxDocuments` of 0 means all of them.
    virtual void addListFile(const std::string& path, int maxDocuments) = 0;
    /// Adds a document list when the text holds "<path>", else the text itself as one document.
    virtual void addText(const std::string& text) = 0;
    virtual void addRepository(const std::string& path) = 0;
    virtual void clearDocuments() = 0;

    /// Reads every document once, warns of those that are refused and returns the number of the others.
    virtual int preprocessDocuments() = 0;
    virtual IDocumentProcessorItemIterator* createItemIterator() = 0;
    virtual IDocumentProcessorItem* createDocumentItem() = 0;
    /// Indexes one document after the other as the caller walks on, and yields each of their segments.
    virtual IVyrmDocumentIterator* createDocumentIterator() = 0;

    /// Ends an extraction made with createExtractDocumentIterator(), so that its concepts can be found.
    virtual void mergeExtractedConcepts() = 0;
    /// Finds the concepts of all documents. Returns what the output repository stored, 0 without one.
    virtual int extractDocuments() = 0;
    // These three replace the documents and set the concepts' occurrences to 0. `flag` is not read.
    virtual void addExtractDirectory(const std::string& path, bool flag) = 0;
    virtual void addExtractListFile(const std::string& path, bool flag) = 0;
    virtual void addExtractDocumentList(const std::string& text, bool flag) = 0;
    /// The concept whose form is the whole of `term`, or null.
    virtual VyrmConcept* findTerm(const std::string& term) = 0;
    virtual int reserved39() = 0;
    virtual void runTyping() = 0;
    /// Makes concepts of the resources' forced terms, whether or not a document holds them.
    virtual void runForcing() = 0;
    virtual IVyrmTypeIterator* createTypeIterator() = 0;

    /// Gives every concept a lead term. Calling it again starts afresh.
    virtual void group() = 0;
    /// Walks the concepts in form order.
    virtual IVyrmConceptIterator* createConceptIterator(bool withExcluded) = 0;

    /// Checks and compiles the text-link patterns; faults are reported to the callback.
    virtual bool compileTlaPatterns() = 0;
    /// Counts the known concepts and finds the text links in all documents. In one-pass mode extraction has
    /// done both, and this does nothing. Returns what the output repository stored. `flag` is not read.
    virtual int indexDocuments(bool flag) = 0;
    // These three replace the documents and, unless `keep`, set the concepts' occurrences to 0. With `keep`
    // a document list is added to the documents. `flag` is not read; a `raw` text is not cleansed.
    virtual void addIndexDirectory(const std::string& path, bool flag, bool keep) = 0;
    virtual void addIndexListFile(const std::string& path, bool flag, bool keep) = 0;
    virtual void addIndexDocumentList(const std::string& text, bool flag, bool keep, bool raw) = 0;

    /// Extracts from one document after the other as the caller walks on, and yields their segments.
    virtual IVyrmDocumentIterator* createExtractDocumentIterator() = 0;
    virtual IVyrmConceptIterator* createLeadTermsIterator() = 0;
    virtual IVyrmConceptIterator* createReverseLeadTermsIterator() = 0;
    virtual IVyrmIndexedRelationsIterator* createIndexedRelationsIterator() = 0;
    virtual IVyrmPseudoTermsIterator* createPseudoTermsIterator() = 0;
    virtual IVyrmPseudoTypesIterator* createPseudoTypesIterator() = 0;

    // Storing. Unless the resources ask for results to be saved nothing is stored, and the answer is false.
    // When they do and there is no output repository, the store operations throw CException 1217.
    virtual void saveResources() = 0;
    virtual bool storeLanguage(int language) = 0;
    virtual bool storeDocument(IDocumentProcessorItem* item) = 0;
    /// Adds to both counters.
    virtual void storeDocuments(int& errors, int& documents) = 0;
    virtual void storeTypes() = 0;
    virtual bool storeType(IVyrmType* type) = 0;
    /// When results are saved but matches are not, only adds up the occurrences of the document's terms.
    virtual unsigned int storeDocumentMatches(IVyrmDocument& document) = 0;
    virtual void storeTerms() = 0;
    virtual bool storeTerm(VyrmConcept* term) = 0;
    virtual bool storeTermLinks(VyrmConcept* term) = 0;
    virtual void storeRelations() = 0;
    virtual bool storeRelation(VyrmIndexedRelation* relation) = 0;
    virtual bool storePseudoTerm(VyrmConcept* term) = 0;
    virtual void storePseudoTerms() = 0;
    virtual bool storePseudoType(VyrmPseudoType* type) = 0;
    virtual void storePseudoTypes() = 0;
    virtual bool storeSummary(std::vector<int> summary) = 0;

    /// Forgets every concept. Pointers to them stay valid.
    virtual void clearTerms() = 0;
    /// Takes over the concepts and groups of the input repository, leaving out those below either bound.
    virtual void setLeadTermsFromRepository(int minOccurrences, int minDocuments) = 0;
    virtual void clearGrouping() = 0;
    /// The same as clearTerms().
    virtual void resetTerms() = 0;
    virtual void prepareDictionaryChecked() = 0;
    virtual void prepareDictionary() = 0;
    /// Stores all results; `summaryValue` ends the summary, after the two counters.
    virtual void fillOutputRepository(int summaryValue, int& errors, int& documents) = 0;

    // What a category scorer needs besides: it scores each document by itself.

    /// The engine's document processor, which lives as long as the engine.
    virtual IDocumentProcessor* getDocumentProcessor() = 0;
    /// From now on each document types the pseudo terms of its relations anew, so that it is read the
    /// same whatever came before it. The documents must then be indexed one at a time.
    virtual void isolateDocuments() = 0;
};

class OVEX_API VyrMineFactory {
public:
    /// A new engine, which the caller deletes. The callback must outlive it. The int is not read.
    static IVyrMine* createVyrMine(ICallback& callback, int);
};

}  // namespace OVEX
