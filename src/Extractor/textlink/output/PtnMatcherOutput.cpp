/*
 * Streams the records of many threads' documents to one file or standard output, keeping the order
 * in which the documents were begun. The document at the head of the queue is written sentence by
 * sentence, while later ones gather their records until their turn. One mutex guards the queue and
 * the thread table, another the stream; the first may be taken while the second is held, but not
 * the reverse, or threads could deadlock. open() and close() lock nothing and need all threads to
 * be idle.
 */
#include "Extractor/textlink/output/PtnMatcherOutput.h"

#include <fstream>
#include <iostream>

#include "common/encoding/EncodingConverter.h"
#include "common/messages/Reporting.h"

namespace OVEX {

PtnMatcherOutput::PtnMatcherOutput() = default;

PtnMatcherOutput::~PtnMatcherOutput() { close(); }

void PtnMatcherOutput::open(std::string_view mode, const std::string& fileName, bool hitOnly,
                            const std::string& encoding, ICallback* callback) {
    close();
    format_ = formatOfMode(mode);
    hitOnly_ = hitOnly;
    encoding_ = encoding;
    callback_ = callback;
    fileName_ = fileName == "stdout" ? "" : fileName;
    if (!fileName_.empty()) file_ = std::make_unique<std::ofstream>(fileName_, std::ios::binary);
    out_ = file_ ? file_.get() : &std::cout;
    if (isXml(format_)) *out_ << "<?xml version=\"1.0\" encoding=\"utf-8\"?><ptnmatcher>";
    warnOnceIfFailed();
    // Cleared only after the warning, which still has to name the file.
    if (out_->fail()) fileName_.clear();
}

void PtnMatcherOutput::close() {
    if (!isOpen()) return;
    // Finished documents may be left behind an unfinished one. Records still held by an unfinished
    // document are dropped, though what it wrote while at the head stays in the file.
    for (PtnOutputBuffer& document : queue_) {
        if (document.finished) write(document);
    }
    if (isXml(format_)) *out_ << "</ptnmatcher>\n";
    out_->flush();
    out_ = nullptr;
    file_.reset();
    fileName_.clear();
    queue_.clear();
    bufferByThread_.clear();
    documentCount_ = 0;
    legendWritten_ = false;
    warned_ = false;
}

void PtnMatcherOutput::beginDocument(int thread) {
    if (!isOpen()) return;
    std::unique_lock lock(mutex_);
    const bool finished = finishDocument(thread);
    // The new document takes its place in the queue before the lock is released, so the order is
    // that of the calls and not of the writing.
    bufferOf(thread);
    lock.unlock();
    if (finished) writeFinished();
}

void PtnMatcherOutput::writeSentenceHits(int thread, const TlaPatternSet& patterns, int sentenceNumber,
                                         const SentenceForPtnmatching& sentence, const PtnMatchList& hits,
                                         std::string_view documentLabel, int segmentNumber) {
    if (!isOpen() || (hitOnly_ && hits.empty())) return;
    std::unique_lock lock(mutex_);
    PtnOutputBuffer& document = bufferOf(thread);
    // Nothing but this thread's own end of the document takes it from the head of the queue.
    const bool heads = &queue_.front() == &document;
    lock.unlock();
    // Records already written are gone from the buffer, so this keeps the first of two with one
    // number. After sentence 5 is written, a second 5 is ignored, and so is a late 3.
    if (document.lastWritten && sentenceNumber <= *document.lastWritten) return;
    PtnRecord record = makeRecord(format_, {sentence, hits, documentLabel, segmentNumber}, encoding_);

    if (format_ == PtnFormat::Numbered && !legendWritten_.load(std::memory_order_acquire)) {
        const std::lock_guard writing(writing_);
        // Asked again under the lock, since another thread may have written the legend in between.
        // Each thread passes here before storing a record, so the legend precedes all records.
        if (!legendWritten_.load(std::memory_order_relaxed)) {
            *out_ << makeLegend(patterns, encoding_);
            legendWritten_.store(true, std::memory_order_release);
        }
    }
    document.records.try_emplace(sentenceNumber, std::move(record));
    // A document further back keeps its record; it goes out with a later sentence, once the
    // document heads the queue, or when the document has ended.
    if (!heads) return;
    // The documents before this one have been taken from the queue by a writer that holds the stream
    // until it has written them.
    const std::lock_guard writing(writing_);
    write(document);
    warnOnceIfFailed();
}

void PtnMatcherOutput::endDocument(int thread) {
    std::unique_lock lock(mutex_);
    const bool finished = finishDocument(thread);
    lock.unlock();
    if (finished) writeFinished();
}

PtnMatcherOutput::PtnOutputBuffer& PtnMatcherOutput::bufferOf(int thread) {
    PtnOutputBuffer*& buffer = bufferByThread_[thread];
    if (!buffer) buffer = &queue_.emplace_back();
    return *buffer;
}

// Called with the queue's mutex held. It only marks the buffer and frees the thread's entry;
// writing is left to writeFinished(), which must be called without that mutex because
// takeFinished() locks it.
bool PtnMatcherOutput::finishDocument(int thread) {
    PtnOutputBuffer*& buffer = bufferByThread_[thread];
    if (!buffer) return false;
    buffer->finished = true;
    buffer = nullptr;
    return true;
}

// One thread writes while the others go on: a thread that finds the writer busy leaves its document to
// it, and the writer looks once more for ended documents after it has let go.
void PtnMatcherOutput::writeFinished() {
    for (;;) {
        std::unique_lock writing(writing_, std::try_to_lock);
        if (!writing) return;
        while (std::optional<PtnOutputBuffer> document = takeFinished()) write(*document);
        out_->flush();
        warnOnceIfFailed();
        writing.unlock();
        // A thread may have ended the head document after the last takeFinished() and found the
        // stream still locked. Without this second look, its document would wait for the next one
        // to end.
        const std::lock_guard lock(mutex_);
        if (queue_.empty() || !queue_.front().finished) return;
    }
}

std::optional<PtnMatcherOutput::PtnOutputBuffer> PtnMatcherOutput::takeFinished() {
    const std::lock_guard lock(mutex_);
    if (queue_.empty() || !queue_.front().finished) return std::nullopt;
    // The label and the last written number move along, so a document partly written at the head
    // goes on without a second heading.
    PtnOutputBuffer document = std::move(queue_.front());
    queue_.pop_front();
    return document;
}

void PtnMatcherOutput::write(PtnOutputBuffer& document) {
    for (const auto& [sentenceNumber, record] : document.records)
        writeRecord(document, sentenceNumber, record);
    // A head document comes here again after each sentence and would otherwise repeat its earlier
    // records.
    document.records.clear();
}

// Documents get their numbers only here, so that the numbers do not depend on the threads' pace.
void PtnMatcherOutput::writeRecord(PtnOutputBuffer& document, int sentenceNumber, const PtnRecord& record) {
    const bool numbered = format_ == PtnFormat::Numbered;
    // The label is kept in the buffer because a document may be written in several calls. With
    // labels a, a, b the headings are numbered 1 and 2, and the second record reuses 1.
    if (numbered && document.label != record.documentLabel) {
        if (document.label) *out_ << '\n';
        document.label = record.documentLabel;
        *out_ << ++documentCount_ << '\t' << record.documentLabel << "\n\n";
    }
    for (const std::string& piece : record.pieces) {
        // The count is still this document's own, because no other document is written until this
        // one has left the head.
        if (numbered) *out_ << documentCount_;
        *out_ << piece;
    }
    document.lastWritten = sentenceNumber;
}

void PtnMatcherOutput::warnOnceIfFailed() {
    if (warned_ || !out_->fail()) return;
    warned_ = true;
    reportMessage(callback_, 0, StatusMessage::kWarning, "cannot write the TLA output file " + fileName_,
                  kUtf8Name);
}

}  // namespace OVEX
