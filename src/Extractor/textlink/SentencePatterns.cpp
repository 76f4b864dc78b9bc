/*
 * Runs a dictionary's text-link patterns over one sentence at a time, passing the hits to the
 * output file and their relations to the dictionary. A cheap test on the matching text comes
 * first, and only a sentence that may match, or that the output shows anyway, is prepared and
 * matched. Working memory is per thread, but compile(), clear() and openOutput() change shared
 * state and must not overlap with matching.
 */
#include "Extractor/textlink/SentencePatterns.h"

#include <stdexcept>

#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"

namespace OVEX {

ISentenceMatching& sentenceMatching(VyrmDico& dico) {
    // The cast of a pointer gives null for another kind of patterns, which becomes the documented
    // exception.
    auto* matching = dynamic_cast<ISentenceMatching*>(&dico.getSentencePatterns());
    if (!matching) throw std::logic_error("the dictionary's project has no text links");
    return *matching;
}

TlaSentencePatterns::TlaSentencePatterns() : tlaPatterns_(std::make_unique<TlaPatternSet>()) {}

int TlaSentencePatterns::compile(IVyrmResource& resource, VyrmDico& dico, bool check) {
    return tlaPatterns_->compile(resource, dico, check);
}

void TlaSentencePatterns::clear() {
    // A fresh set forgets all compiled patterns at once; hits that point into the old one must not
    // be used afterwards.
    tlaPatterns_ = std::make_unique<TlaPatternSet>();
    ptnOutput_.close();
}

void TlaSentencePatterns::matchSentence(VyrmDico& dico, Document& document, const Sentence& sentence,
                                        int thread) {
    // Reused from sentence to sentence, so that one without hits allocates nothing.
    thread_local struct {
        SentenceForPtnmatching prepared;
        PtnMatchList hits;
        std::string rendering;
        std::string matchingText;
    } scratch;

    // matchSentence() of the set appends, so hits of the previous sentence would otherwise be
    // indexed again.
    scratch.hits.clear();
    // A sentence without hits has nothing to show unless the output shows every sentence.
    if (!ptnOutput_.writesEverySentence() && !tlaPatterns_->mayMatch(sentence, scratch.matchingText, thread))
        return;
    tlaPatterns_->prepareSentence(sentence, scratch.prepared, thread);
    tlaPatterns_->matchSentence(scratch.prepared, scratch.hits, thread);
    // Written after matching, which puts the real type names into the prepared tokens.
    if (ptnOutput_.isOpen()) {
        ptnOutput_.writeSentenceHits(thread, *tlaPatterns_, sentence.getNumber(), scratch.prepared,
                                     scratch.hits, document.getName(), document.getCurrentSegmentNumber());
    }

    for (const PtnMatch& hit : scratch.hits) {
        for (const PtnOutputTemplate& output : hit.getPattern().getOutputList()) {
            hit.renderOutput(output, scratch.rendering, TermForm::Lead, TypeForm::Id);
            // A rendering is empty when a column opens with a part that matched nothing; such a
            // relation is not indexed.
            if (!scratch.rendering.empty())
                dico.indexRelationHit(&document, scratch.rendering, hit.getPattern().getName());
        }
    }
}

void TlaSentencePatterns::openOutput(std::string_view mode, const std::string& fileName, bool hitOnly,
                                     ICallback* callback) {
    ptnOutput_.open(mode, fileName, hitOnly, "windows-1252", callback);
}

}  // namespace OVEX
