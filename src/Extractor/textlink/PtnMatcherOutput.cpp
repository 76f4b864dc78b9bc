/*
 * Collects the records of each thread's current document in a buffer of its own and writes
 * finished buffers whole, in the order in which they were begun. One mutex guards the queue, the
 * thread table and the stream while threads are at work; records are made and stored outside it.
 * open() and close() take no lock, so no thread may be using the output meanwhile.
 */
#include "Extractor/textlink/PtnMatcherOutput.h"

#include <fstream>
#include <iostream>

#include "common/EncodingConverter.h"
#include "common/Reporting.h"

namespace OVEX {

PtnMatcherOutput::PtnMatcherOutput() = default;

PtnMatcherOutput::~PtnMatcherOutput() { close(); }

void PtnMatcherOutput::open(std::string_view mode, const std::string& fileName, bool hitOnly,
                            const std::string& encoding, ICallback* callback) {
    // Comes before the new format is set, because the closing tag of an earlier XML output depends
    // on the old one.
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
    if (out_->fail()) fileName_.clear();
}

void PtnMatcherOutput::close() {
    if (!isOpen()) return;
    // A finished document can still wait behind one that was never ended. It is written now; the
    // unfinished one is dropped with the queue.
    for (const PtnOutputBuffer& document : queue_) {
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
    legendWritten_ = warned_ = false;
}

void PtnMatcherOutput::beginDocument(int thread) {
    if (!isOpen()) return;
    const std::lock_guard lock(mutex_);
    finishDocument(thread);
    bufferOf(thread);
}

void PtnMatcherOutput::writeSentenceHits(int thread, const TlaPatternSet& patterns, int sentenceNumber,
                                         const SentenceForPtnmatching& sentence, const PtnMatchList& hits,
                                         std::string_view documentLabel, int segmentNumber) {
    if (!isOpen() || (hitOnly_ && hits.empty())) return;
    // Made before the lock is taken, so that threads can render their hits side by side.
    PtnRecord record = makeRecord(format_, {sentence, hits, documentLabel, segmentNumber}, encoding_);

    std::unique_lock lock(mutex_);
    if (format_ == PtnFormat::Numbered && !legendWritten_) {
        *out_ << makeLegend(patterns, encoding_);
        legendWritten_ = true;
    }
    PtnOutputBuffer& document = bufferOf(thread);
    lock.unlock();
    // Needs no lock: the buffer is this thread's alone until finishDocument() marks it finished,
    // and changes at the ends of the queue leave it in place.
    document.records.try_emplace(sentenceNumber, std::move(record));
}

// After close() the thread table is empty, so finishDocument() returns before it would touch the
// null stream.
void PtnMatcherOutput::endDocument(int thread) {
    const std::lock_guard lock(mutex_);
    finishDocument(thread);
}

PtnMatcherOutput::PtnOutputBuffer& PtnMatcherOutput::bufferOf(int thread) {
    PtnOutputBuffer*& buffer = bufferByThread_[thread];
    if (!buffer) buffer = &queue_.emplace_back();
    return *buffer;
}

// The caller holds the mutex. If A was begun before B and B ends first, nothing is written; when A
// ends, both go out, A first.
void PtnMatcherOutput::finishDocument(int thread) {
    PtnOutputBuffer*& buffer = bufferByThread_[thread];
    if (!buffer) return;
    buffer->finished = true;
    buffer = nullptr;
    for (; !queue_.empty() && queue_.front().finished; queue_.pop_front()) write(queue_.front());
    out_->flush();
    warnOnceIfFailed();
}

// Documents get their numbers only here, so that the numbers do not depend on the threads' pace.
void PtnMatcherOutput::write(const PtnOutputBuffer& document) {
    const bool numbered = format_ == PtnFormat::Numbered;
    const std::string* label = nullptr;
    for (const auto& [sentenceNumber, record] : document.records) {
        if (numbered && (!label || *label != record.documentLabel)) {
            if (label) *out_ << '\n';
            label = &record.documentLabel;
            *out_ << ++documentCount_ << '\t' << *label << "\n\n";
        }
        for (const std::string& piece : record.pieces) {
            if (numbered) *out_ << documentCount_;
            *out_ << piece;
        }
    }
}

void PtnMatcherOutput::warnOnceIfFailed() {
    if (warned_ || !out_->fail()) return;
    warned_ = true;
    reportMessage(callback_, 0, StatusMessage::kWarning, "cannot write the TLA output file " + fileName_,
                  kUtf8Name);
}

}  // namespace OVEX
