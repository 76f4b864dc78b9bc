#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/DocumentProcessorItem.h"
#include "Extractor/vyrmDocumentProcessor/FileRules.h"
#include "Extractor/vyrmDocumentProcessor/InputList.h"
#include "Extractor/vyrmDocumentProcessor/TextPreparation.h"
#include "docfilter/DocFilter.h"

namespace OVEX {

/// The number of valid documents for each eLang.
using LanguageCounts = std::array<int, kJapanese + 1>;

/// Turns inputs into items, one pass at a time, and remembers the items from one pass to the next.
///
/// A pass first replays the kept items, then reads the inputs that have none. The items that it makes are
/// kept only once it reaches its end, so a pass that is given up leaves nothing half done.
class DocumentPass {
public:
    using Record = DocumentProcessorItemImp::Record;

    struct Options {
        const IVyrmResource* resource = nullptr;
        int mode = 0;
        int language = 0;        ///< Given to the new items.
        int replayLanguage = 0;  ///< When not 0, kept items of other languages are left out.
        bool cleanse = false;
        bool keepItems = false;
    };

    /// What claim() left of an item's work: prepare() does the rest, settle() records the outcome.
    struct Claim {
        enum class Work { None, ReadInput, ReplayKept };
        Work work = Work::None;
        bool isNew = false;          ///< The item is one of the pass's new items.
        std::size_t kept = 0;        ///< With Work::ReplayKept, the kept item that is replayed.
        std::string filteringIssue;  ///< For the callback, which settle() reports to in order.
    };

    explicit DocumentPass(const InputList& inputs) : inputs_(inputs) {}
    DocumentPass(const DocumentPass&) = delete;
    DocumentPass& operator=(const DocumentPass&) = delete;
    ~DocumentPass();

    void setCallback(ICallback* callback);

    void begin(const Options& options);
    /// Moves on to the next item that the pass would make. When there is none, it ends the pass, which
    /// then keeps its items, and answers false.
    bool findNextOrFinish();
    /// claim(), prepare() by the pass itself, and settle().
    void next(DocumentProcessorItemUser& item);

    // For many threads: the items are claimed one at a time, in order; the files of the claimed items are
    // read and cleansed at once, each by the worker of the thread that claimed it; then the items are
    // settled one at a time, in the order of their claims.

    /// Puts the identity of the next item into `item`, and the work that is left into the result. Files
    /// are left to prepare() only where each input makes one item and the text control keeps no state.
    Claim claim(DocumentProcessorItemUser& item);
    /// A pass of its own over the same inputs and settings, which only reads what it is given. Made by
    /// the thread of the pass, between its items; it must not outlive the pass.
    std::unique_ptr<DocumentPass> createWorker() const;
    /// Called on a worker, or on the pass itself, on any thread.
    void prepare(Claim& claim, DocumentProcessorItemUser& item);
    void settle(const Claim& claim, const DocumentProcessorItemImp& item);

    /// Keeps an item that was made elsewhere. Its input, if any, is not read for further ones.
    void keep(Record record);
    /// Ends the pass and forgets every item.
    void reset();

    const LanguageCounts& languageCounts() const { return languageCounts_; }
    const StructuredValues& structuredValues() const { return preparation_.structuredValues(); }

private:
    void stop();
    void finish();

    bool leavesFilesToWorkers() const;
    bool replaysAlone(std::size_t kept) const;
    void replayItem(Record& record, std::string& text);
    void readItem(Record& record, std::string& text);
    DocumentError readChunk(Record& record, std::string& text);
    DocumentError replayChunk(Record& record, std::string& text);

    DocumentError startInput(Record& record);
    DocumentError openFailure(Record& record) const;
    DocumentError openInput(const std::shared_ptr<InputItem>& input);
    void chunkOpenInput();
    bool narrowOpenFile();
    void closeInput();

    DocumentError prepareText(std::string_view source, std::string& text);
    DocumentError prepareNewText(const Record& record, std::string_view source, std::string& text);
    template <class Work>
    DocumentError guarded(const Record& record, Work work);

    const InputList& inputs_;
    ICallback* callback_ = nullptr;
    Options options_;
    std::optional<FileRules> fileRules_;
    TextPreparation preparation_;
    DocFilter filter_;
    EncodingConverter converter_;

    std::vector<Record> keptItems_;
    std::vector<Record> newItems_;
    LanguageCounts keptLanguageCounts_{};
    LanguageCounts languageCounts_{};
    int nextSequenceNumber_ = 1;

    bool running_ = false;
    int claimsInWork_ = 0;  ///< Claimed items that are not yet settled.
    bool finishWhenSettled_ = false;
    std::size_t nextKeptItem_ = 0;
    std::size_t nextInput_ = 0;
    std::size_t nextChunk_ = 0;
    /// The input whose text is at hand, shared by all its chunks.
    std::shared_ptr<InputItem> open_;
    std::string fileRoom_;  ///< The buffer of the last file, for the next: fresh memory is slow to touch.
    DocumentError openError_ = kDocumentValid;
    std::string openFailureReason_;  ///< Why the filter could not read the open input, when it could not.
    bool openIsUtf8_ = false;        ///< It was converted as it was read, whatever the file's encoding.
    const char* step_ = "";          ///< What an unexpected exception is blamed on.
    std::string filteringIssue_;     ///< Of the last file that could not be read, until a claim takes it.
};

}  // namespace OVEX
