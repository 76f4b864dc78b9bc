/*
 * Feeds the dictionary from two sources: field values of structured text that reach a frequency
 * threshold, and the concepts that the pass has collected. Collected concepts with a type id at or
 * below kAntiLinkTypeId first go through CandidateCheck, which may respell them or turn them away;
 * those with a higher id skip it. The rest are merged one by one in listing order, and where the
 * dictionary answers with a different concept, absorb moves the candidate's count there and ties
 * the candidate to it.
 */
#include "Extractor/vyrmExtractComponent/passes/Merging.h"

#include <algorithm>

#include "Extractor/vyrmExtractComponent/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/matcher/StrictHyphensScope.h"
#include "Extractor/vyrmResource/WorkerCount.h"
#include "common/StringContainers.h"
#include "common/StructuredText.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr std::size_t kMostWordsExamined = 52;

// An empty string gives kNoTypeId, a string of exactly one byte is looked up as a code, and
// anything longer as a name.
int typeIdOf(const IVyrmResource& resource, const std::string& codeOrName) {
    if (codeOrName.empty()) return kNoTypeId;
    return codeOrName.size() == 1 ? resource.getUniqTypeId(codeOrName)
                                  : resource.getUniqTypeIdByName(codeOrName);
}

// Compares totals per bracket pair and ignores nesting: "f(x)" passes with one of each, "f(x"
// fails with 1 against 0.
bool hasBalancedBrackets(std::string_view form) {
    const auto count = [form](char byte) { return std::count(form.begin(), form.end(), byte); };
    return count('(') == count(')') && count('[') == count(']') && count('{') == count('}');
}

/// Decides whether a concept without a real type enters the dictionary.
class CandidateCheck {
public:
    CandidateCheck(const IVyrmResource& resource, const std::vector<std::string>& keywords)
        : language_(resource.getLanguage()),
          maxWords_(resource.getExtractMaxWords()),
          keywords_(keywords.begin(), keywords.end()) {}

    /// May respell the concept.
    bool admit(VyrmConcept& term) const {
        // The limit is inclusive: with a maximum of 6, a form of six words goes on and one of
        // seven is refused.
        if (countWords(term.getSurface()) > maxWords_) return false;
        if (std::string closed;
            elides() && removeSpaceAfterApostrophes(addressOrWhole(term.getSurface()), closed) > 0) {
            term.setSurface(closed);
        }

        const std::string& form = term.getSurface();
        const bool possessive = form.ends_with("'s") && language_ != kDutch;  // In Dutch it makes a plural.
        return !isMadeOfKeywords(form) && !possessive && !containsChar(form, ':') &&
               hasBalancedBrackets(form);
    }

private:
    bool elides() const {
        return language_ == kFrench || language_ == kEnglishFrench || language_ == kSpanish ||
               language_ == kPortuguese || language_ == kItalian;
    }

    /// The first word that looks like an e-mail address, else the form itself.
    static std::string addressOrWhole(const std::string& form) {
        const std::vector<std::string> words = splitWords(' ', form, kMostWordsExamined);
        const auto isAddress = [](const std::string& word) {
            return word.size() >= 2 && containsChar(word, '@');
        };
        const auto address = std::find_if(words.begin(), words.end(), isAddress);
        return words.size() >= 2 && address != words.end() ? *address : form;
    }

    bool isMadeOfKeywords(const std::string& form) const {
        // With keywords "of" and "the", "of the" is refused as a whole, while "of Rome" passes
        // because one word is missing from the set.
        if (keywords_.empty()) return false;
        const std::vector<std::string> words = splitWords(' ', form, kMostWordsExamined);
        return std::all_of(words.begin(), words.end(),
                           [this](const std::string& word) { return keywords_.contains(word); });
    }

    eLang language_;
    int maxWords_;
    StringSet keywords_;
};

/// Hands a candidate's occurrences to the concept that already stands for its form.
void absorb(VyrmConcept& term, VyrmConcept& candidate) {
    if (term.getMatchType() == kMatchPseudoTerm) {
        term.setMatchType(candidate.getMatchType());
        term.setTypeId(candidate.getTypeId());
        term.setSurface(candidate.getSurface());
        term.clear();
    }
    // Of two spellings, the commoner one is shown.
    if (term.getXtrCounter() > 0 && term.getXtrCounter() < candidate.getXtrCounter())
        term.setSurface(candidate.getSurface());
    if (term.getTypeId() == kAntiLinkTypeId) term.setTypeId(candidate.getTypeId());

    // The count has to be read before the candidate is cleared. With 3 occurrences on the term and
    // 5 on the candidate, the term has taken the candidate's spelling above and now reaches 8;
    // with 5 against 5 it keeps its own spelling.
    term.incrementXtrCounter(candidate.getXtrCounter());
    candidate.clear();
    // The candidate's documents count for the term's group.
    candidate.setLeadTerm(&term, true, true);
}

}  // namespace

void addStructuredValues(VyrmDico& dico) {
    const IVyrmResource& resource = *dico.getProject()->getResource();
    if (resource.getDocumentType() != kStructuredText) return;

    const StructuredValues& values = *dico.getProject()->getDocumentProcessor()->getStructuredTextKeys();
    for (auto entry = values.rbegin(); entry != values.rend(); ++entry) {
        const auto& [text, value] = *entry;
        // A nonzero number on the field replaces the resource's threshold: with 3 there, a value
        // seen twice is left out and one seen three times goes in.
        const int threshold = value.field.number != 0 ? value.field.number : resource.getXtrFreqThreshold();
        if (value.count < threshold) continue;
        if (VyrmConcept* term = dico.findOrAddTerm(text, typeIdOf(resource, value.field.typeName)))
            dico.assignType(term);
    }
}

void mergeCandidates(VyrmDico& dico, const std::vector<std::string>& substitutionKeywords) {
    const IVyrmResource& resource = *dico.getProject()->getResource();
    const CandidateCheck check(resource, substitutionKeywords);
    const StrictHyphensScope strictHyphens(dico);
    const std::vector<VyrmConcept*> candidates =
        dico.getExtractedConcepts().getConcepts(workerCount(resource));
    dico.reserveTerms(candidates.size());
    for (VyrmConcept* candidate : candidates) {
        if (candidate->getTypeId() <= kAntiLinkTypeId && !check.admit(*candidate)) continue;
        VyrmConcept* term = dico.mergePseudoTerm(candidate);
        // A null result or the candidate itself leaves nothing to hand over; absorbing a concept
        // into itself would double its count and then clear it.
        if (term != nullptr && term != candidate) absorb(*term, *candidate);
    }
}

}  // namespace OVEX
