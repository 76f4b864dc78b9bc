/*
 * Feeds the dictionary with frequent field values of structured text and with the concepts a pass
 * has collected. The collected ones are merged in two stages. First AdmittedCandidates works on
 * blocks of the listing in parallel, where each block filters and respells its own concepts and
 * stores folded forms in its own buffer. Then forEach hands the survivors to the dictionary on one
 * thread and in listing order, since merging changes shared state. If the dictionary returns a
 * different concept, absorb passes the candidate's count on to it.
 */
#include "Extractor/vyrmExtractComponent/steps/Merging.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/matcher/StrictHyphensScope.h"
#include "Extractor/vyrmResource/WorkerCount.h"
#include "common/strings/StringContainers.h"
#include "common/strings/StructuredText.h"
#include "common/threads/FirstError.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr std::size_t kMostWordsExamined = 52;

int typeIdOf(const IVyrmResource& resource, const std::string& codeOrName) {
    if (codeOrName.empty()) return kNoTypeId;
    return codeOrName.size() == 1 ? resource.getUniqTypeId(codeOrName)
                                  : resource.getUniqTypeIdByName(codeOrName);
}

// Only the totals have to agree, so "a [b]" passes and "a [b" fails, while the order of the
// brackets is not looked at.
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
        if (countWords(term.getSurface()) > maxWords_) return false;
        if (std::string closed;
            elides() && removeSpaceAfterApostrophes(addressOrWhole(term.getSurface()), closed) > 0) {
            term.setSurface(closed);
        }

        // Taken after the respelling so that the tests see the final spelling.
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
        // A lone "@" is too short to count as an address, and a form of one word comes back
        // unchanged.
        return words.size() >= 2 && address != words.end() ? *address : form;
    }

    bool isMadeOfKeywords(const std::string& form) const {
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
    // A pseudo term takes over the candidate's match type, type and spelling, and is cleared
    // before the candidate's count is added below.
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

    term.incrementXtrCounter(candidate.getXtrCounter());
    candidate.clear();
    // The candidate's documents count for the term's group.
    candidate.setLeadTerm(&term, true, true);
}

/// Candidates lie scattered in memory, in the order in which the pass met them: each, and then its form, is
/// fetched some places before its turn in the listing.
void fetchAhead(std::span<VyrmConcept* const> listed, std::size_t index) {
    // At index 0 the concept at 16 has its string object fetched, and at index 8 that same concept
    // has its characters fetched, because reading data() needs the object first. The bounds tests
    // skip both near the end of the block, and a missed prefetch costs time but not correctness.
    constexpr std::size_t kAhead = 16;
    if (index + kAhead < listed.size()) __builtin_prefetch(&listed[index + kAhead]->getSurface());
    if (index + kAhead / 2 < listed.size())
        __builtin_prefetch(listed[index + kAhead / 2]->getSurface().data());
}

/// The candidates that enter the dictionary, in the order of the listing, each with its form as the term
/// matcher folds it where that form can only match itself. Threads prepare runs of the listing side by
/// side: what they do depends on one candidate alone, which nothing before it in the merge changes.
class AdmittedCandidates {
public:
    // Rounds up to whole blocks: 2500 candidates give 3523 / 1024 = 3 runs, the last one with the
    // 452 entries from 2048 on. An empty listing gives 0 runs, and the loop body, which takes the
    // address of an element, is not entered.
    AdmittedCandidates(const TermMatcher& matcher, const CandidateCheck& check,
                       const std::vector<VyrmConcept*>& candidates, int threads)
        : runs_((candidates.size() + kCandidatesPerRun - 1) / kCandidatesPerRun) {
        const bool folds = matcher.findsPlainFormsByFolding();
        FirstError error;
#pragma omp parallel for num_threads(runs_.size() > 1 ? threads : 1) schedule(dynamic)
        // Each iteration writes to its own Run alone, so no lock is needed, and runs_ has its
        // final size before the threads start.
        for (std::size_t run = 0; run < runs_.size(); ++run) {
            // An exception may not leave an OpenMP parallel region, so it is held here and thrown
            // again after the loop.
            error.guard([&] {
                const std::size_t first = run * kCandidatesPerRun;
                const std::size_t last = std::min(candidates.size(), first + kCandidatesPerRun);
                runs_[run].prepare({&candidates[first], last - first}, matcher, check, folds);
            });
        }
        error.rethrow();
    }

    /// Calls `merge` with each candidate, and its folded form or null.
    template <typename Merge>
    void forEach(Merge merge) const {
        for (const Run& run : runs_) {
            for (const Admitted& admitted : run.candidates) {
                if (admitted.foldedLength == kNotFolded) {
                    merge(admitted.candidate, nullptr);
                } else {
                    // The view points into the run's buffer and is itself local, so `merge` may
                    // use the pointer only during the call.
                    const std::string_view folded(&run.foldedForms[admitted.foldedStart],
                                                  admitted.foldedLength);
                    merge(admitted.candidate, &folded);
                }
            }
        }
    }

private:
    static constexpr std::size_t kCandidatesPerRun = 1024;
    static constexpr std::size_t kNotFolded = SIZE_MAX;

    struct Admitted {
        VyrmConcept* candidate;
        // An offset and not a pointer, because the buffer may move as it grows.
        std::size_t foldedStart;
        std::size_t foldedLength;
    };

    struct Run {
        void prepare(std::span<VyrmConcept* const> listed, const TermMatcher& matcher,
                     const CandidateCheck& check, bool folds) {
            for (std::size_t index = 0; index < listed.size(); ++index) {
                fetchAhead(listed, index);
                VyrmConcept* candidate = listed[index];
                if (candidate->getTypeId() <= kAntiLinkTypeId && !check.admit(*candidate)) continue;
                const std::string& form = candidate->getSurface();
                Admitted& admitted =
                    candidates.emplace_back(Admitted{candidate, foldedForms.size(), kNotFolded});
                if (folds && TermMatcher::endsPlainly(form)) {
                    // The stored length relies on folding appending exactly as many bytes as the
                    // form has: forms of 5 and 7 bytes start at 0 and 5 and fill 12.
                    matcher.foldForm(form, foldedForms);
                    admitted.foldedLength = form.size();
                }
            }
        }

        std::vector<Admitted> candidates;
        std::string foldedForms;
    };

    std::vector<Run> runs_;
};

}  // namespace

void addStructuredValues(VyrmDico& dico) {
    const IVyrmResource& resource = *dico.getProject()->getResource();
    if (resource.getDocumentType() != kStructuredText) return;

    const StructuredValues& values = *dico.getProject()->getDocumentProcessor()->getStructuredTextKeys();
    for (auto entry = values.rbegin(); entry != values.rend(); ++entry) {
        const auto& [text, value] = *entry;
        // A field number of 0 falls back to the resource's threshold; with a threshold of 4, a
        // count of 4 is enough.
        const int threshold = value.field.number != 0 ? value.field.number : resource.getXtrFreqThreshold();
        if (value.count < threshold) continue;
        if (VyrmConcept* term = dico.findOrAddTerm(text, typeIdOf(resource, value.field.typeName)))
            dico.assignType(term);
    }
}

void mergeCandidates(VyrmDico& dico, const std::vector<std::string>& substitutionKeywords) {
    const IVyrmResource& resource = *dico.getProject()->getResource();
    const CandidateCheck check(resource, substitutionKeywords);
    // Opened before the matcher is consulted, so that folding and merging work under the same
    // hyphen setting.
    const StrictHyphensScope strictHyphens(dico);
    const int threads = workerCount(resource);
    const std::vector<VyrmConcept*> candidates = dico.getExtractedConcepts().getConcepts(threads);
    const AdmittedCandidates admitted(dico.getTermMatcher(), check, candidates, threads);
    // An upper bound, since refused candidates are counted too.
    dico.reserveTerms(candidates.size());
    admitted.forEach([&dico](VyrmConcept* candidate, const std::string_view* foldedForm) {
        VyrmConcept* term = foldedForm != nullptr ? dico.mergePseudoTerm(candidate, *foldedForm)
                                                  : dico.mergePseudoTerm(candidate);
        // The test against the candidate matters, since absorbing a concept into itself would
        // clear it after doubling its count.
        if (term != nullptr && term != candidate) absorb(*term, *candidate);
    });
}

}  // namespace OVEX
