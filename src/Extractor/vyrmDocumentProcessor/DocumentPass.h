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

    explicit DocumentPass(const InputList& inputs) : inputs_(inputs) {}

    void setCallback(ICallback* callback);

    void begin(const Options& options);
    /// Moves on to the next item that the pass would make. When there is none, it ends the pass, which
    /// then keeps its items, and answers false.
    bool findNextOrFinish();
    void next(DocumentProcessorItemUser& item);

    /// Keeps an item that was made elsewhere. Its input, if any, is not read for further ones.
    void keep(Record record);
    /// Ends the pass and forgets every item.
    void reset();

    const LanguageCounts& languageCounts() const { return languageCounts_; }
    const StructuredValues& structuredValues() const { return preparation_.structuredValues(); }

private:
    void stop();
    void finish();

    void replayItem(Record& record, std::string& text);
    void readItem(Record& record, std::string& text);
    DocumentError readChunk(Record& record, std::string& text);
    DocumentError replayChunk(const Record& record, std::string& text);

    DocumentError startInput(const std::shared_ptr<InputItem>& input);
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
    std::size_t nextKeptItem_ = 0;
    std::size_t nextInput_ = 0;
    std::size_t nextChunk_ = 0;
    /// The input whose text is at hand, shared by all its chunks.
    std::shared_ptr<InputItem> open_;
    std::string fileRoom_;  ///< The buffer of the last file, for the next: fresh memory is slow to touch.
    DocumentError openError_ = kDocumentValid;
    bool openIsUtf8_ = false;  ///< It was converted as it was read, whatever the file's encoding.
    const char* step_ = "";    ///< What an unexpected exception is blamed on.
};

}  // namespace OVEX
