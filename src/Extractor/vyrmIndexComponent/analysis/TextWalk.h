#pragma once

#include <cstdint>
#include <string_view>

#include "Extractor/textlink/ISentenceMatching.h"
#include "Extractor/textlink/output/PtnMatcherOutput.h"
#include "Extractor/textlink/sentences/Sentence.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "common/messages/ParseProgress.h"
#include "vyrcore/IDocumentProcessorItem.h"

// What the two analyses of a Document do alike as they walk its text.

namespace OVEX {

/// One item's share of a phase's progress. Any operation may throw the cancellation.
class ItemProgress {
public:
    ItemProgress(ParseProgress& progress, const IDocumentProcessorItem& item, std::string_view text)
        : progress_(progress), size_(item.getSize()), text_(text) {
        progress_.announceItem();
    }

    /// Notes a step that ended at `position` of the text.
    void step(const char* position) {
        if (++steps_ % kStepsPerReport == 0)
            progress_.advance(size_ * (position - text_.data()) / text_.size());
    }
    void finish() { progress_.finishItem(size_); }

private:
    static constexpr unsigned kStepsPerReport = 1024;

    ParseProgress& progress_;
    std::uint64_t size_;
    std::string_view text_;
    unsigned steps_ = 0;
};

/// Ends the thread's document in the pattern output, however its analysis ends. Later documents would
/// otherwise wait for it.
class OutputDocumentScope {
public:
    OutputDocumentScope(PtnMatcherOutput& output, int thread) : output_(output), thread_(thread) {}
    OutputDocumentScope(const OutputDocumentScope&) = delete;
    OutputDocumentScope& operator=(const OutputDocumentScope&) = delete;
    ~OutputDocumentScope() {
        try {
            if (output_.isOpen()) output_.endDocument(thread_);
        } catch (...) {
            // Only the callback, told of a failed write, can throw here.
        }
    }

private:
    PtnMatcherOutput& output_;
    int thread_;
};

/// Gathers tokens into sentences, numbers those and hands them to the text-link patterns.
class SentenceBuilder {
public:
    SentenceBuilder(VyrmDico& dico, Document& document, int thread)
        : dico_(dico),
          patterns_(sentenceMatching(dico)),
          document_(document),
          sentence_(threadSentence()),
          thread_(thread) {
        sentence_.clear();
    }

    /// Opens a sentence when none is open.
    void addWord(std::string_view text, int offset, int typeId = kNoTypeId, std::string_view leadTerm = {}) {
        sentence_.addWord(text, offset, typeId, leadTerm);
        sentence_.markForMatching();
    }

    /// Blanks and symbols count only inside a sentence.
    void addSymbol(std::string_view text, int offset) {
        if (sentence_.isMarkedForMatching()) sentence_.addWord(text, offset);
    }

    /// The same two for texts that outlive the sentence: they are not copied unless the patterns may match.
    void offerWord(std::string_view text, int offset, int typeId = kNoTypeId,
                   std::string_view leadTerm = {}) {
        sentence_.offerWord(text, offset, typeId, leadTerm);
        sentence_.markForMatching();
    }
    void offerSymbol(std::string_view text, int offset) {
        if (sentence_.isMarkedForMatching()) sentence_.offerWord(text, offset);
    }

    /// Call it before a new segment is started: a sentence's relations belong with its terms.
    void close() {
        if (!sentence_.isMarkedForMatching()) return;
        sentence_.setNumber(nextNumber_++);
        patterns_.matchSentence(dico_, document_, sentence_, thread_);
        sentence_.clear();
    }

private:
    /// Kept from item to item, for the room that its tokens have. A thread builds one sentence at a time.
    /// Not inlined: the caller would find the thread's sentence anew at every token.
    [[gnu::noinline]] static Sentence& threadSentence() {
        thread_local Sentence sentence;
        return sentence;
    }

    VyrmDico& dico_;
    ISentenceMatching& patterns_;
    Document& document_;
    Sentence& sentence_;
    int thread_;
    int nextNumber_ = 0;
};

}  // namespace OVEX
