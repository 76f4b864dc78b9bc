// Indexing walks a text with the dictionary's own matcher: every step is a known concept, a break or a
// plain token.

#include "Extractor/vyrmIndexComponent/analysis/DocumentAnalysis.h"
#include "Extractor/vyrmIndexComponent/analysis/PassContext.h"
#include "Extractor/vyrmIndexComponent/analysis/TextWalk.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

/// Lead terms made by grouping, pseudo terms and rare terms are not looked for.
constexpr MatchSelection kSelectIndexed =
    selectKinds(kMatchSymbol, kMatchBlank, kMatchWord, kMatchParagraphBreak, kMatchSentenceBreak,
                kMatchExcludedTerm, kMatchTerm);

/// The steps' texts lie in the document's text, and the lead terms in the concepts: both outlive the
/// sentence.
void addToSentence(SentenceBuilder& sentences, const TermMatchResult& step, int offset) {
    switch (step.getMatchClass()) {
        case kMatchSymbol:
        case kMatchBlank: sentences.offerSymbol(step.getMatchedText(), offset); break;
        case kMatchParagraphBreak:
        case kMatchSentenceBreak: sentences.close(); break;
        case kMatchTerm: {
            const auto& term = static_cast<const VyrmConcept&>(*step.getMatchedElem());
            const char* lead = term.getLeadTerm();
            sentences.offerWord(step.getMatchedText(), offset, term.getTypeId(), lead ? lead : "");
            break;
        }
        default: sentences.offerWord(step.getMatchedText(), offset);
    }
}

}  // namespace

void analyzeIndexText(Document& document, VyrmDico& dico, ParseProgress& progress, int thread,
                      IDocumentProcessorItem& item, const PassContext& context) {
    const std::string_view text = item.getText();
    const TermMatcher& matcher = dico.getTermMatcher();
    const NormalizationContext* normalization = context.normalization;
    const bool byParagraph = context.segmentsByParagraph;
    const bool applyTla = context.applyTla;

    ItemProgress itemProgress(progress, item, text);
    SentenceBuilder sentences(dico, document, thread);
    TermMatchResult step;
    const char* const end = text.data() + text.size();
    for (const char* position = text.data(); position != end; itemProgress.step(position)) {
        const auto offset = static_cast<int>(position - text.data());
        matcher.matchRange(position, end, step, kSelectIndexed, normalization);
        document.countElement();
        if (applyTla) addToSentence(sentences, step, offset);
        if (step.getMatchClass() == kMatchTerm) {
            dico.addTermOccurrence(&document, static_cast<VyrmConcept*>(step.getMatchedElem()));
        } else if (byParagraph && step.getMatchClass() == kMatchParagraphBreak) {
            dico.startSegment(&document);
        }
    }
    sentences.close();
    document.closeSegment();
    dico.countDocument(document.getDistinctTerms(), false);
    itemProgress.finish();
}

}  // namespace OVEX
