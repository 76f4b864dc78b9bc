/*
 * Joins compiled patterns and hit output behind the interface that the analysis uses, so that one
 * object is compiled, matches sentences and is cleared as a whole.
 */
#pragma once

#include <memory>

#include "Extractor/textlink/ISentenceMatching.h"
#include "Extractor/textlink/output/PtnMatcherOutput.h"
#include "Extractor/textlink/patterns/TlaPatternSet.h"

namespace OVEX {

/// A dictionary's text-link patterns: a TlaPatternSet and the pattern-matcher output.
class TlaSentencePatterns final : public ISentenceMatching {
public:
    TlaSentencePatterns();

    int compile(IVyrmResource& resource, VyrmDico& dico, bool check) override;
    void clear() override;
    void matchSentence(VyrmDico& dico, Document& document, const Sentence& sentence, int thread) override;
    PtnMatcherOutput& getOutput() override { return ptnOutput_; }
    void openOutput(std::string_view mode, const std::string& fileName, bool hitOnly,
                    ICallback* callback) override;

private:
    // compile() hands on the set's answer untranslated, so both constants must stay the same
    // number.
    static_assert(kTooManyPatterns == TlaPatternSet::kTooManyPatterns);

    std::unique_ptr<TlaPatternSet> tlaPatterns_;
    PtnMatcherOutput ptnOutput_;
};

}  // namespace OVEX
