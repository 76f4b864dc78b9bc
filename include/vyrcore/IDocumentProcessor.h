#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "common/Export.h"
#include "vyrcore/IDocumentProcessorItem.h"

namespace OVEX {

class ICallback;
class IVyrmResource;
struct StructuredValue;

/// What the path given to IDocumentProcessor::addInput() names.
enum InputKind : int {
    kInputFolder = 0,    ///< A folder, a file, a file that holds a document list, or a web address.
    kInputListFile = 1,  ///< A file with one path on each line, optionally followed by a tab and an id.
    kInputNothing = 2,
    kInputRepository = 3,
};

/// What a pass over the documents is for.
enum PassMode : int {
    kPassPreprocessing = 0,  ///< Files are also checked for their date, folder, extension and name.
    kPassExtraction = 1,     ///< The field values of structured text are collected.
    kPassIndexing = 2,       ///< In paragraph mode, the text is cut into paragraphs.
};

/// Gives the prepared text of each document as a CDATA section in UTF-8. The caller deletes it.
class OVEX_API IDocumentProcessorTextIterator {
public:
    virtual ~IDocumentProcessorTextIterator() = default;
    virtual bool hasMore() = 0;
    virtual void next(int& sequenceNumber, std::string& text) = 0;
};

class OVEX_API IDocumentProcessorDetectedLanguage {
public:
    virtual ~IDocumentProcessorDetectedLanguage() = default;
    virtual int getLanguage() const = 0;
    /// The number of valid documents in that language.
    virtual int getCount() const = 0;
};

/// Walks the languages that have documents, in id order. The caller deletes it.
class OVEX_API IDocumentProcessorDetectedLanguageIterator {
public:
    virtual ~IDocumentProcessorDetectedLanguageIterator() = default;
    virtual bool hasMore() = 0;
    /// The result is the iterator's, and is overwritten by the following call.
    virtual IDocumentProcessorDetectedLanguage* next() = 0;
};

/// Collects the inputs of a project and hands them out, pass by pass, as document items.
///
/// The first pass that reads all inputs settles their items: numbers, ranges and errors. Later passes
/// replay those, then read whatever has been added since. Paths are UTF-8. Calls must be serialised.
class OVEX_API IDocumentProcessor {
public:
    /// What getTotalSize() gives when the files add up to more than 32 bits.
    static constexpr std::uint64_t kSizeOverflow = 0xFFFFFFFF;

    virtual ~IDocumentProcessor() = default;

    /// The callback stays the caller's and may be null. Returns 0.
    virtual int setCallback(ICallback* callback) = 0;
    /// When off, no item is remembered and every pass reads the inputs afresh. On at first.
    virtual void setKeepItems(bool keep) = 0;
    /// The folder that holds wget and wgetrc, and that receives crawled pages.
    virtual void setRootDir(const char* dir) = 0;
    /// Creates the filtering folder; null stands for the one last named.
    virtual void setFilteringDir(bool filtering, const char* dir) = 0;
    /// While `first` is not 0, a preprocessing pass leaves the language of its items open (0).
    virtual void setAutoLanguage(std::uint64_t first, std::uint64_t second) = 0;

    /// Adds what `path` names, as an InputKind; without `keep` it replaces the earlier inputs.
    /// `maxDocuments` goes with a list file. Returns 0, or -1 when the path is empty or cannot be read.
    virtual int addInput(const char* path, int kind, bool keep, int maxDocuments) = 0;
    /// Adds the files, folders and web addresses of a document list when `text` holds "<path>", and
    /// otherwise the text itself; a `raw` text is handed out untouched. Returns 0.
    /// Never give it text from an untrusted source: see addText().
    virtual int addDocumentList(const std::string& text, bool keep, bool raw) = 0;
    /// Adds a document whose range in its file is already known. `convertedPath` may be null.
    virtual void addFileInput(const std::string& path, int sequenceNumber, std::int64_t reserved, int start,
                              int length, const std::string* convertedPath, int language, int encodingId,
                              int errorCode) = 0;
    /// Drops the inputs and their items. The settings stay, and sequence numbers go on counting.
    virtual void reset() = 0;

    virtual std::uint64_t getTotalSize() const = 0;
    virtual int getInputCount() const = 0;
    /// The maximum given with a list file, or the largest int.
    virtual int getMaxDocuments() const = 0;
    /// The field values that extraction passes have collected from structured text. Never null.
    virtual const std::map<std::string, StructuredValue>* getStructuredTextKeys() const = 0;

    /// Begins a pass, in a PassMode, with the settings of `resource`, which may be null and must outlive
    /// the pass. Items carry text only with `cleanse`. When `language` is not 0, replayed items of other
    /// languages are left out. The caller deletes the iterator.
    virtual IDocumentProcessorItemIterator* createItemIterator(IVyrmResource* resource, int mode,
                                                               bool cleanse, int language) = 0;
    /// Begins an indexing pass whose texts are cut at `limitKiB`; without `render` it gives only the
    /// sequence numbers.
    virtual IDocumentProcessorTextIterator* createTextIterator(IVyrmResource* resource, bool render,
                                                               int limitKiB) = 0;
    virtual IDocumentProcessorDetectedLanguageIterator* createDetectedLanguageIterator() = 0;
    /// The language with the most documents; the lowest id wins a tie.
    virtual int getMainLanguage() const = 0;
    /// An empty item for IDocumentProcessorItemIterator::next(). The caller deletes it.
    virtual IDocumentProcessorItem* createUserItem() = 0;

    /// Appends an in-memory text that is never read as a document list, whatever it holds. This is the
    /// way in for the records of a scoring host: they cannot make the engine open a file or an address.
    virtual void addText(std::string_view text) = 0;
    /// The folders that are added from now on are walked past this one, wherever they reach it, through a
    /// link too: a caller's results folder inside its inputs is never read as documents. One at a time.
    virtual void passOverFolder(const std::string& path) = 0;
};

}  // namespace OVEX
