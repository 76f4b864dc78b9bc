#pragma once

#include <atomic>
#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "Extractor/textlink/output/PtnRecord.h"
#include "common/threads/BriefLock.h"

namespace OVEX {

class ICallback;

/// Writes sentences and their hits to a file or to standard output, in UTF-8. Documents are written in the
/// order in which they were begun: a thread keeps the records of its document until all the documents
/// before it have been written, and from then on writes each record as it comes, so that a long document
/// costs no more memory than a short one.
class PtnMatcherOutput {
public:
    PtnMatcherOutput();
    /// Closes the output.
    ~PtnMatcherOutput();

    /// The first letter of `mode` chooses the format. An empty `fileName` and "stdout" name standard output.
    /// `encoding` is that of the texts in memory. A file that cannot be opened or written is a warning to
    /// `callback`, which may be null.
    void open(std::string_view mode, const std::string& fileName, bool hitOnly, const std::string& encoding,
              ICallback* callback);
    bool isOpen() const { return out_ != nullptr; }
    /// Whether a sentence without hits is written.
    bool writesEverySentence() const { return isOpen() && !hitOnly_; }
    PtnFormat getFormat() const { return format_; }
    /// Empty unless the output is open on a file that it could create.
    const std::string& getFileName() const { return fileName_; }
    /// Writes the documents that have ended, and drops the others. No thread may be writing.
    void close();

    /// Gives the thread's next document its place in the output, and ends one that the thread left open.
    void beginDocument(int thread);
    /// Adds a record to the thread's document, which is begun if need be. Records are written in the order of
    /// their sentence numbers, which grow through a document as the analyses give them: of several records
    /// with one `sentenceNumber` the first is kept, and one whose number is below a record already written
    /// is dropped.
    void writeSentenceHits(int thread, const TlaPatternSet& patterns, int sentenceNumber,
                           const SentenceForPtnmatching& sentence, const PtnMatchList& hits,
                           std::string_view documentLabel, int segmentNumber);
    /// Does nothing when the thread has no document.
    void endDocument(int thread);

private:
    /// One document: the records that wait for the documents before it, by sentence number, and what has
    /// been written of it.
    struct PtnOutputBuffer {
        std::map<int, PtnRecord> records;
        bool finished = false;
        std::optional<int> lastWritten;
        /// The numbered format's heading: the label of the records written last.
        std::optional<std::string> label;
    };

    PtnOutputBuffer& bufferOf(int thread);
    /// Whether the thread had a document.
    bool finishDocument(int thread);
    /// Writes the ended documents at the head of the queue, unless another thread is at it.
    void writeFinished();
    std::optional<PtnOutputBuffer> takeFinished();
    /// Writes the records that the document holds. Only the thread that holds `writing_` may write.
    void write(PtnOutputBuffer& document);
    void writeRecord(PtnOutputBuffer& document, int sentenceNumber, const PtnRecord& record);
    void warnOnceIfFailed();

    PtnFormat format_ = PtnFormat::None;
    bool hitOnly_ = true;
    std::string encoding_;
    std::string fileName_;
    ICallback* callback_ = nullptr;
    std::unique_ptr<std::ofstream> file_;
    std::ostream* out_ = nullptr;

    BriefLock mutex_;  // guards the queue, but not a thread's own records
    std::deque<PtnOutputBuffer> queue_;
    std::map<int, PtnOutputBuffer*> bufferByThread_;
    std::mutex writing_;  // guards the stream and all below
    int documentCount_ = 0;
    std::atomic<bool> legendWritten_ = false;
    bool warned_ = false;
};

}  // namespace OVEX
