/*
 * Walks the input documents in passes, delivering items with their text cleansed and controlled,
 * and remembers the items so that a later pass can replay them. A pass serves the remaining chunks
 * of the open input first, then the kept items, then inputs that have none. Work on an item has
 * three steps: claim() takes it from the shared cursors, prepare() reads the file, and settle()
 * books the result. next() runs them in a row, while callers on many threads run prepare() on
 * passes made by createWorker(). Between begin() and finish() new items gather apart and join the
 * kept ones at the end.
 */
#include "Extractor/vyrmDocumentProcessor/DocumentPass.h"

#include <cstdio>
#include <iterator>
#include <new>
#include <utility>

#include "common/encoding/WideEncodings.h"
#include "common/files/Paths.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "../Extractor/src/vyrmDocumentProcessor/documentProcessorImp";

// Documents with an error and languages outside the table are left out of the counts.
void countLanguage(LanguageCounts& counts, const DocumentPass::Record& record) {
    if (record.errorCode == 0 && record.language >= 0 && record.language < std::ssize(counts)) {
        ++counts[record.language];
    }
}

/// The filter's words without the name, which the warning of a skipped document gives already: what
/// follows "Could not open file: NAME: ", or the whole text when it does not name the file that way.
std::string reasonOfFailure(const std::string& error, const std::string& name) {
    // For the name a.doc, the text "Could not open file: a.doc: bad header" is cut down to "bad
    // header".
    const std::string named = name + ": ";
    const std::size_t at = error.find(named);
    return at == error.npos ? error : error.substr(at + named.size());
}

}  // namespace

DocumentPass::~DocumentPass() { closeInput(); }

void DocumentPass::setCallback(ICallback* callback) {
    callback_ = callback;
    preparation_.setCallback(callback);
}

void DocumentPass::begin(const Options& options) {
    // A pass still running is dropped without finish(), so its new items are not kept.
    stop();
    options_ = options;
    fileRules_.reset();
    if (options.mode == kPassPreprocessing) fileRules_.emplace(options.resource);
    preparation_.configure(options.resource, options.mode, options.language);
    // Replayed items are not counted again by settle(), so the counts start from those of the kept
    // items.
    languageCounts_ = keptLanguageCounts_;
    running_ = true;
}

// Rewinds the cursors and forgets unfinished work but leaves the kept items and
// nextSequenceNumber_ alone, so numbering runs on into the next pass.
void DocumentPass::stop() {
    running_ = false;
    claimsInWork_ = 0;
    finishWhenSettled_ = false;
    nextKeptItem_ = nextInput_ = nextChunk_ = 0;
    newItems_.clear();
    preparation_.chunker().clean();
    closeInput();
    // Must follow closeInput(), which puts the open file's buffer into fileRoom_. Swapping with an
    // empty string gives the memory back, where clear() could hold on to it.
    std::string().swap(fileRoom_);
}

void DocumentPass::finish() {
    if (options_.keepItems) {
        keptItems_.insert(keptItems_.end(), std::make_move_iterator(newItems_.begin()),
                          std::make_move_iterator(newItems_.end()));
        // Marks the inputs as covered, so that later passes replay their items instead of reading
        // them as new.
        for (const auto& input : inputs_.items()) input->hasKeptItems = true;
        keptLanguageCounts_ = languageCounts_;
    }
    stop();
}

// Adds an item made outside the usual reading of inputs. Marking its input stops
// findNextOrFinish() from offering that input as new, and both tables are updated because the
// current pass may already have copied the kept counts.
void DocumentPass::keep(Record record) {
    if (record.input) record.input->hasKeptItems = true;
    countLanguage(keptLanguageCounts_, record);
    countLanguage(languageCounts_, record);
    keptItems_.push_back(std::move(record));
}

void DocumentPass::reset() {
    stop();
    keptItems_.clear();
    languageCounts_ = keptLanguageCounts_ = {};
}

// Moves the cursors past what this pass does not want and leaves them on the next item, so claim()
// can take it without searching. Calling it again before a claim changes nothing. When nothing is
// left it also ends the pass.
bool DocumentPass::findNextOrFinish() {
    if (!running_) return false;
    if (nextChunk_ < preparation_.chunker().getTextChunks().size()) return true;
    for (; nextKeptItem_ < keptItems_.size(); ++nextKeptItem_) {
        const int language = keptItems_[nextKeptItem_].language;
        const int wanted = options_.replayLanguage;
        // An item without a definite language is replayed whatever language is wanted.
        if (wanted == kAllLanguages || language == kAllLanguages || language == wanted) return true;
    }
    for (; nextInput_ < inputs_.items().size(); ++nextInput_) {
        if (!inputs_.items()[nextInput_]->hasKeptItems) return true;
    }
    // The items still in work are kept with the others.
    if (claimsInWork_ > 0) {
        // finish() would reset the claim count and move newItems_ before the last results are in,
        // so the settle() that brings the count to zero calls it instead.
        finishWhenSettled_ = true;
    } else {
        finish();
    }
    return false;
}

void DocumentPass::next(DocumentProcessorItemUser& item) try {
    Claim claimed = claim(item);
    prepare(claimed, item);
    settle(claimed, item);
} catch (const std::bad_alloc&) {
    throw engineError(kOutOfMemoryCode, kSource);
}

// Takes the next item and advances the cursors. It changes state shared by the pass and takes no
// lock, so callers on many threads must not run it, or settle(), at the same time. Items that a
// worker cannot take on are read right here.
DocumentPass::Claim DocumentPass::claim(DocumentProcessorItemUser& item) {
    Record& record = item.record();
    record = {};
    item.text().clear();
    if (!findNextOrFinish()) {
        // Asking for an item after the end gives an empty record with this error and no text.
        record.errorCode = kDocumentEmptyRecord;
        return {};
    }
    Claim claimed;
    // Chunks left over from the open input take precedence over kept items.
    if (nextChunk_ == preparation_.chunker().getTextChunks().size() && nextKeptItem_ < keptItems_.size()) {
        claimed.kept = nextKeptItem_++;
        Record& kept = keptItems_[claimed.kept];
        const bool readsFile =
            kept.input && !kept.input->isRawText() && kept.errorCode == kDocumentValid && options_.cleanse;
        // A worker may replay an item when no neighbour shares its input, since opening a file
        // writes to the shared InputItem. Items that do share one are replayed here in turn, and
        // the file stays open between them.
        if (readsFile && leavesFilesToWorkers() && replaysAlone(claimed.kept)) {
            claimed.work = Claim::Work::ReplayKept;
        } else {
            replayItem(kept, item.text());
        }
        // Copied after the replay, so the caller sees the number or error that replayItem() may
        // have set.
        record = kept;
    } else {
        claimed.isNew = true;
        const bool startsInput = nextChunk_ == preparation_.chunker().getTextChunks().size();
        if (startsInput && leavesFilesToWorkers() && !inputs_.items()[nextInput_]->isRawText()) {
            claimed.work = Claim::Work::ReadInput;
            record.input = inputs_.items()[nextInput_++];
            // The number is given at claim time, so numbering follows the order of the inputs and
            // not the order in which workers end.
            record.sequenceNumber = nextSequenceNumber_++;
        } else {
            readItem(record, item.text());
        }
    }
    // Work that is left to prepare() must reach settle(), or the count stays above zero and the
    // pass cannot finish.
    if (claimed.work != Claim::Work::None) ++claimsInWork_;
    // An issue met here is taken along in the claim, so settle() reports it with the item it
    // belongs to.
    claimed.filteringIssue = std::exchange(filteringIssue_, {});
    return claimed;
}

// The worker shares the list of inputs but has its own open file, chunker, preparation and file
// rules. Those are what prepare() changes, so workers do not disturb one another as long as they
// hold different inputs.
std::unique_ptr<DocumentPass> DocumentPass::createWorker() const {
    auto worker = std::make_unique<DocumentPass>(inputs_);
    worker->setCallback(callback_);
    worker->begin(options_);
    return worker;
}

// Does the slow part of a claim, and may run on a worker pass other than the one that made the
// claim. It leaves the claiming pass's cursors and lists alone; settle() brings the outcome back
// there.
void DocumentPass::prepare(Claim& claimed, DocumentProcessorItemUser& item) try {
    Record& record = item.record();
    switch (claimed.work) {
        case Claim::Work::None: break;
        case Claim::Work::ReadInput:
            record.errorCode = guarded(record, [&] {
                const DocumentError error = startInput(record);
                return error != kDocumentValid ? error : readChunk(record, item.text());
            });
            break;
        case Claim::Work::ReplayKept:
            record.errorCode = guarded(record, [&] { return replayChunk(record, item.text()); });
            break;
    }
    if (!filteringIssue_.empty()) claimed.filteringIssue = std::exchange(filteringIssue_, {});
    // An item with an error carries no text, even if the fault showed after part of it had been
    // prepared.
    if (item.hasError()) item.text().clear();
} catch (const std::bad_alloc&) {
    throw engineError(kOutOfMemoryCode, kSource);
}

// Must be called on the pass that made the claim, as it writes to that pass's kept items, counts
// and claim count.
void DocumentPass::settle(const Claim& claimed, const DocumentProcessorItemImp& item) {
    const Record& record = item.record();
    if (!claimed.filteringIssue.empty())
        reportDocumentMessage(callback_, kFilteringIssue, StatusMessage::kVerbose, claimed.filteringIssue);
    if (claimed.work == Claim::Work::ReplayKept) {
        // A file may have become unreadable since its item was kept; storing the error saves later
        // passes from trying it again.
        keptItems_[claimed.kept].errorCode = record.errorCode;
        keptItems_[claimed.kept].errorReason = record.errorReason;
    }
    if (claimed.isNew) {
        countLanguage(languageCounts_, record);
        // Items are added in the order they are settled, which on many threads may differ from the
        // order of their numbers.
        if (options_.keepItems) newItems_.push_back(record);
    }
    if (claimed.work == Claim::Work::None) return;
    if (--claimsInWork_ == 0 && finishWhenSettled_) finish();
}

/// Each input makes one item when no marker cuts it, and only structured text is controlled with state.
bool DocumentPass::leavesFilesToWorkers() const { return preparation_.documentType() == kFullText; }

// Looks at the two neighbours and so relies on items of one input lying side by side. For inputs
// A, B, B, C the items 0 and 3 are alone, 1 and 2 are not.
bool DocumentPass::replaysAlone(std::size_t kept) const {
    const auto& input = keptItems_[kept].input;
    const bool after = kept > 0 && keptItems_[kept - 1].input == input;
    const bool before = kept + 1 < keptItems_.size() && keptItems_[kept + 1].input == input;
    return !after && !before;
}

/// Runs the steps for one item. An exception that is not the engine's costs only that item.
template <class Work>
DocumentError DocumentPass::guarded(const Record& record, Work work) {
    try {
        return work();
    } catch (const CException&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (...) {
        std::fprintf(stderr, "Unknown exception in:  'DocumentProcessorImp::next()--%s'\nFile: = %s\n", step_,
                     record.input->path.c_str());
        return kDocumentException;
    }
}

void DocumentPass::readItem(Record& record, std::string& text) {
    const bool startsInput = nextChunk_ == preparation_.chunker().getTextChunks().size();
    // Moved on before reading, so an input whose reading throws is not offered again in this pass.
    record.input = startsInput ? inputs_.items()[nextInput_++] : open_;
    if (record.input->isRawText()) {
        // Raw text is one item as it stands: it is neither chunked nor cleansed, and open_ is left
        // untouched.
        record.language = options_.language;
        record.length = std::ssize(record.input->text);
        if (options_.cleanse) text = record.input->text;
    } else {
        record.errorCode = guarded(record, [&] {
            const DocumentError error = startsInput ? startInput(record) : kDocumentValid;
            return error != kDocumentValid ? error : readChunk(record, text);
        });
    }
    record.sequenceNumber = nextSequenceNumber_++;
}

DocumentError DocumentPass::readChunk(Record& record, std::string& text) {
    // The cursor moves before the checks, so a refused chunk is not met twice.
    const TextChunk& chunk = preparation_.chunker().getTextChunks()[nextChunk_++];
    // A view into the open text, valid until that text is replaced or closed. A chunk from 100 to
    // 250 gives a start of 100 and a length of 150.
    const std::string_view source =
        std::string_view(open_->text).substr(chunk.start, chunk.end - chunk.start);
    record.docId = chunk.docId;
    record.start = static_cast<std::int64_t>(chunk.start);
    record.length = std::ssize(source);
    record.language = options_.language;
    const DocumentError error = preparation_.check(source);
    return error == kDocumentValid && options_.cleanse ? prepareNewText(record, source, text) : error;
}

// Raw text gets a new sequence number when it is replayed, while an item of a file keeps the one
// in its record. An item that already has an error is passed on as it is.
void DocumentPass::replayItem(Record& record, std::string& text) {
    if (record.input && record.input->isRawText()) {
        if (options_.cleanse) text = record.input->text;
        record.sequenceNumber = nextSequenceNumber_++;
    } else if (record.errorCode == kDocumentValid && options_.cleanse) {
        record.errorCode =
            record.input ? guarded(record, [&] { return replayChunk(record, text); }) : kDocumentUnreadable;
    }
}

DocumentError DocumentPass::replayChunk(Record& record, std::string& text) {
    // Opens the input unless it is open already, so neighbouring items of one file read it once.
    // If opening failed, open_ still names that input and openError_ answers for its other items.
    if (record.input != open_ && openInput(record.input) == kDocumentValid) narrowOpenFile();
    if (openError_ != kDocumentValid) return openFailure(record);

    const std::string_view whole = open_->text;
    // Zero for both start and length stands for the whole text, not for an empty chunk.
    if (record.start == 0 && record.length == 0) return prepareText(whole, text);
    // The file may have shrunk since its items were made.
    if (record.start < 0 || record.length < 0 || record.start + record.length > std::ssize(whole)) {
        return kDocumentUnreadable;
    }
    return prepareText(whole.substr(record.start, record.length), text);
}

DocumentError DocumentPass::startInput(Record& record) {
    const std::shared_ptr<InputItem>& input = record.input;
    // Emptied before the checks, so that an early return leaves no chunks of the previous input to
    // be served under this one.
    preparation_.chunker().clean();
    nextChunk_ = 0;
    if (input->isFile()) {
        // A file with neither size nor date counts as missing; an empty file that has a date goes
        // on to the rules.
        if (input->size == 0 && input->date == 0) return kDocumentMissing;
        const DocumentError refusal = fileRules_ ? fileRules_->check(*input) : kDocumentValid;
        if (refusal != kDocumentValid) return refusal;
    }
    if (openInput(input) != kDocumentValid) return openFailure(record);

    // Has to run before the encoding is set, because the chunker detects the encoding while
    // cutting.
    chunkOpenInput();
    const bool utf8 = openIsUtf8_ || (!input->isFile() && preparation_.encoding() == kEncodingAuto);
    input->encodingId = utf8 ? kEncodingUtf8 : preparation_.chunker().getDetectedEncoding();
    // Chunk positions are byte offsets, so once the text has become UTF-8 they must be worked out
    // afresh. encodingId keeps the wide encoding, by which a later replay knows that it must
    // convert the file again.
    if (narrowOpenFile()) chunkOpenInput();
    return kDocumentValid;
}

DocumentError DocumentPass::openInput(const std::shared_ptr<InputItem>& input) {
    closeInput();
    open_ = input;
    openIsUtf8_ = false;
    openFailureReason_.clear();
    if (!input->isFile()) return openError_ = kDocumentValid;

    step_ = "filterFile";
    // Set before the filter runs, so that an exception from it leaves the input marked as
    // unreadable.
    openError_ = kDocumentUnreadable;
    const std::string& name = input->convertedPath.empty() ? input->path : input->convertedPath;
    // Lends the buffer of the file closed last to this one, to reuse its memory. It still holds
    // the old bytes when the filter gets it, hence the clear() on failure.
    input->text = std::exchange(fileRoom_, {});
    std::string error;
    const int result = filter_.filterFile(name, input->text, error);
    if (result == DocFilter::kFailed) {
        input->text.clear();
        filteringIssue_ = " (" + name + ") - " + error;
        openFailureReason_ = reasonOfFailure(error, name);
        return openError_;
    }
    openIsUtf8_ = result == DocFilter::kConverted;
    return openError_ = kDocumentValid;
}

/// Every item of an input that could not be read fails alike, and says why.
DocumentError DocumentPass::openFailure(Record& record) const {
    record.errorReason = openFailureReason_;
    return openError_;
}

void DocumentPass::chunkOpenInput() {
    step_ = "m_pTextChunker->getTextChunks()";
    const std::string_view extension = getFileExtension(open_->path);
    preparation_.chunker().chunk(open_->text, isMarkupExtension(extension), isXmlExtension(extension));
}

/// Markers cannot be found in UTF-16 or UCS-4, so such a file is cut and replayed as UTF-8.
bool DocumentPass::narrowOpenFile() {
    // The second test also keeps a text that is UTF-8 already from being converted twice.
    if (!open_->isFile() || openIsUtf8_) return false;
    const char* wideName = wideEncodingName(open_->encodingId, open_->text);
    if (!wideName) return false;
    open_->text = converter_.toUtf8(wideName, open_->text);
    return openIsUtf8_ = true;
}

void DocumentPass::closeInput() {
    // Text read from a file can be read again, so its buffer is taken back for the next file. The
    // text of other inputs has no file behind it and must stay in place.
    if (open_ && open_->isFile()) fileRoom_ = std::exchange(open_->text, {});
    open_.reset();
}

DocumentError DocumentPass::prepareText(std::string_view source, std::string& text) {
    step_ = "m_pTextCleanser->clean";
    // Works on a copy, as other chunks are still to be cut from the open text.
    text = source;
    // After narrowing, the text is UTF-8 although encodingId still names the wide encoding, so
    // openIsUtf8_ decides first.
    const DocumentError error = preparation_.cleanse(text, openIsUtf8_ ? kEncodingUtf8 : open_->encodingId);
    return error != kDocumentValid ? error : preparation_.control(text, open_->path);
}

/// The first time that a document is met, even a lack of memory is taken for that document's fault.
DocumentError DocumentPass::prepareNewText(const Record& record, std::string_view source, std::string& text) {
    try {
        return prepareText(source, text);
    } catch (const std::bad_alloc&) {
        const std::string id = record.docId.empty() ? "" : "[" + record.docId + "]";
        reportMessage(
            callback_, kDocumentReadFailure, StatusMessage::kWarning,
            open_->path + id + " " + getEngineMessage(kDocumentReadFailure) + " (not enough memory) ",
            kUtf8Name);
    } catch (const std::exception&) {
        reportDocumentMessage(callback_, kDocumentReadFailure, StatusMessage::kWarning,
                              " (unexpected exception) ");
    }
    // Both kinds of failure end here as an error of this one item, and the pass goes on. On replay
    // a lack of memory is not caught this way and reaches the caller as an engine error.
    return kDocumentException;
}

}  // namespace OVEX
