// Extraction tags the words of a text, gathers them up to the next symbol or break, lets the
// part-of-speech patterns cut that run into terms, and counts each term in the dictionary.

#include "Extractor/vyrmIndexComponent/analysis/DocumentAnalysis.h"
#include "Extractor/vyrmIndexComponent/analysis/PassContext.h"
#include "Extractor/vyrmIndexComponent/analysis/TextWalk.h"
#include "Extractor/vyrmIndexComponent/analysis/WordTagger.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

// Pieces reach the dictionary and the sentence in text order, because whatever ends a run cuts it
// before taking effect itself. The collector only borrows the dictionary, the document and the
// sentence builder, so all three must outlive it.
class TermCollector {
public:
    /// `sentences` is null when no sentences are wanted.
    TermCollector(VyrmDico& dico, Document& document, const PosPatternSet& patterns, bool indexOccurrences,
                  SentenceBuilder* sentences)
        : dico_(dico),
          document_(document),
          run_(patterns),
          indexOccurrences_(indexOccurrences),
          sentences_(sentences) {}

    void collect(WordTagger& tagger, ItemProgress& progress) {
        while (tagger.next()) {
            switch (tagger.kind()) {
                case kMatchSymbol:
                    // The run is cut first, so that its words stand before the symbol in the
                    // sentence.
                    cutRun();
                    if (sentences_) sentences_->addSymbol(tagger.word().form, 0);
                    break;
                case kMatchSentenceBreak: endSentence(); break;
                case kMatchParagraphBreak:
                    // Terms still waiting in the run belong to the paragraph that ends, so they
                    // are counted before the new segment starts.
                    endSentence();
                    dico_.startSegment(&document_);
                    break;
                // The run may hand back pieces at once, before any separator, when no later word
                // can change them.
                default: run_.add(tagger.word(), [this](const WordRun::Piece& piece) { take(piece); });
            }
            progress.step(tagger.position());
        }
        // A text need not end with a break, so the last run and sentence are flushed here.
        endSentence();
    }

private:
    void endSentence() {
        cutRun();
        if (sentences_) sentences_->close();
    }

    void cutRun() {
        run_.cut([this](const WordRun::Piece& piece) { take(piece); });
    }

    void take(const WordRun::Piece& piece) {
        // A term that is a lone apostrophe loses it as a possessive mark and arrives empty.
        if (piece.form.empty()) return;
        if (piece.isTerm) {
            countTerm(piece);
        } else if (sentences_) {
            // The form is a view into the run's buffer, which later words change, so it goes
            // through addWord() and not offerWord(), which expects texts that outlive the
            // sentence.
            sentences_->addWord(piece.form, 0);
        }
    }

    void countTerm(const WordRun::Piece& piece) {
        const auto [term, tally] =
            dico_.findCandidate(piece.form, piece.typeId, document_.getSequenceNumber());
        // A term of several words comes from the run without a type. If the dictionary has none
        // for it either, one is assigned before the type is read for the sentence and the count.
        if (term->getTypeId() == kNoTypeId) dico_.assignType(term);
        const int typeId = term->getTypeId();
        if (sentences_) sentences_->addWord(term->getSurface(), 0, typeId);
        if (tally != nullptr) {
            countCandidate(*term, *tally, typeId != kAntiLinkTypeId);
        } else if (typeId == kAntiLinkTypeId) {
            // An anti-link term without a tally is not counted, but the sentence above has already
            // received it.
            return;
        } else if (indexOccurrences_) {
            dico_.addTermOccurrence(&document_, term);
        } else {
            term->incrementCounter();
        }
    }

    /// A document that comes before this one may still change the candidate's type, and so whether it
    /// counts at all: its tally waits for the end of the pass. This document's segments go by the type
    /// known now.
    void countCandidate(VyrmConcept& term, CandidateTally& tally, bool inSegment) {
        // Threads may count the same candidate at once. The addition must be atomic, but it orders
        // no other data, so relaxed is enough.
        tally.occurrences.fetch_add(1, std::memory_order_relaxed);
        if (!indexOccurrences_) return;
        // Only an occurrence that goes into a segment opens one; an anti-link candidate is
        // recorded without.
        if (inSegment && document_.getCurrentSegment() == nullptr) dico_.startSegment(&document_);
        document_.addCandidateOccurrence(&term, tally, inSegment);
    }

    VyrmDico& dico_;
    Document& document_;
    WordRun run_;
    bool indexOccurrences_;
    SentenceBuilder* sentences_;
};

}  // namespace

void analyzeText(Document& document, VyrmDico& dico, ParseProgress& progress, int thread,
                 IDocumentProcessorItem& item, LanguageDictionnaryParser& parser,
                 const PosPatternSet& patterns, const PassContext& context) {
    const unsigned minLength = context.minCharPerExtract;
    const bool indexOccurrences = context.oneParse;
    const bool applyTlaInOneParse = context.oneParse && context.applyTla;
    // Made before the length test, so that a text too short to analyse still ends its document in
    // the pattern output.
    const OutputDocumentScope outputDocument(sentenceMatching(dico).getOutput(), thread);
    const std::string_view text = item.getText();
    if (text.size() < minLength) return;

    ItemProgress itemProgress(progress, item, text);
    const int language = context.language;
    // With a minimum of 0, an empty text passes the test above but not this strict one, so
    // ItemProgress::step() never divides by a size of 0. Such a text, like a Japanese one, is not
    // tagged but still counts as a document below.
    if (language != kJapanese && text.size() > minLength) {
        SentenceBuilder sentences(dico, document, thread);
        WordTagger tagger(parser, language, text);
        TermCollector(dico, document, patterns, indexOccurrences, applyTlaInOneParse ? &sentences : nullptr)
            .collect(tagger, itemProgress);
    }
    document.closeSegment();
    dico.countDocument(document.getDistinctTerms(), true, document.takeCandidates());
    itemProgress.finish();
}

}  // namespace OVEX
