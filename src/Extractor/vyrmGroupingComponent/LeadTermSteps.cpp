#include <algorithm>
#include <memory>
#include <optional>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/GroupingSteps.h"
#include "Extractor/vyrmGroupingComponent/ParallelFor.h"
#include "Extractor/vyrmGroupingComponent/SynoTable.h"
#include "common/strings/Strings.h"
#include "vyrcore/IVyrmConceptIterator.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

/// The text in lower case: the text itself when it is, so that a long word is not copied; else a copy
/// in `lowered`.
std::string_view lowerCase(std::string_view text, std::string& lowered) {
    if (std::ranges::none_of(text, [](char byte) { return toAsciiLower(byte) != byte; })) return text;
    lowered = toLowerCopy(text);
    return lowered;
}

/// The text without hyphens and possessives; nothing when it has none but a final apostrophe.
std::optional<std::string> compactText(std::string_view text) {
    if (!containsChar(text, '-') && !contains(text, "'s") && !contains(text, "' ")) return std::nullopt;
    std::string compact;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("'s")) {
            ++i;
        } else if (text[i] != '-' && rest != "'" && !rest.starts_with("' ")) {
            compact += text[i];
        }
    }
    return compact;
}

/// The words between blanks and slashes.
std::vector<VyrmWord> nameWords(const VyrmConcept& term) {
    std::vector<VyrmWord> words;
    term.createWordsList(words, false, false, false);
    return words;
}

std::string foldedWord(const VyrmWord& word, int language) {
    std::string folded = word.getForm();
    LanguageWordSets::foldSpelling(language, folded);
    return folded;
}

/// The most frequent person, or null when it ties with one of another group.
VyrmConcept* outstandingPerson(const std::vector<VyrmConcept*>& persons) {
    VyrmConcept* best = persons.front();
    bool unique = true;
    for (std::size_t i = 1; i < persons.size(); ++i) {
        VyrmConcept* person = persons[i];
        if (person->getXtrCounter() < best->getXtrCounter()) continue;
        if (person->getXtrCounter() > best->getXtrCounter() || best->getLeadTermId() == person->getId()) {
            best = person;
            unique = true;
        } else {
            unique = person->getLeadTermId() == best->getId();
        }
    }
    return unique ? best : nullptr;
}

VyrmConcept* findByLeadText(const VyrmDico& dico, const VyrmConcept& term, MatchSelection selection) {
    const char* text = term.getLeadTerm();
    return text ? dico.findTermWithSelection(text, selection) : nullptr;
}

void exclude(VyrmConcept& term) {
    term.setMatchType(kMatchExcludedTerm);
    term.setTypeId(kAntiLinkTypeId);
    term.clear();
}

}  // namespace

void groupHyphenVariants(VyrmDico& dico, const Terms& terms, const TargetCounts& targetCounts) {
    // Threads find the variants, by the forms and the kinds of the concepts: joining changes neither.
    const auto variants = findInParallel(*dico.getProject()->getResource(), terms.size(), [&](std::size_t i) {
        const VyrmConcept& term = *terms[i];
        const std::optional<std::string> compact = compactText(term.getSurface());
        VyrmConcept* other = compact && term.isAlpha() ? dico.findTermOfTypes67(*compact) : nullptr;
        return other ? std::optional(other) : std::nullopt;
    });
    for (const auto& [i, other] : variants) {
        VyrmConcept& term = *terms[i];
        // Joining may have given the concept a type, so this is asked only now.
        if (std::string_view(term.getTypeName()) == "url") continue;
        VyrmConcept* lead = electLeadTerm(targetCounts, &term, other);
        other->setLeadTerm(lead, false, false);
        term.setLeadTerm(lead, false, false);
    }
}

void groupOnPerson(const Terms& termsAndPseudo, int language) {
    StringMap<std::vector<VyrmConcept*>> personsBySurname;
    for (VyrmConcept* term : termsAndPseudo) {
        const std::string_view type = term->getTypeName();
        if (type != "Person" && type != "Name") continue;
        const std::vector<VyrmWord> words = nameWords(*term);
        if (words.size() > 1) personsBySurname[foldedWord(words.back(), language)].push_back(term);
    }
    if (personsBySurname.empty()) return;

    for (VyrmConcept* term : termsAndPseudo) {
        if (std::string_view(term->getTypeName()) != kUnknownTypeName) continue;
        const std::vector<VyrmWord> words = nameWords(*term);
        if (words.size() != 1) continue;
        const auto persons = personsBySurname.find(foldedWord(words.front(), language));
        if (persons == personsBySurname.end()) continue;
        if (VyrmConcept* person = outstandingPerson(persons->second)) term->setLeadTerm(person, false, false);
    }
}

void processIndirectLeadTerms(VyrmDico& dico, const Terms& termsAndPseudo) {
    std::vector<VyrmConcept*> visited;
    for (VyrmConcept* term : termsAndPseudo) {
        visited = {term};
        VyrmConcept* next = findByLeadText(dico, *term, kSelectTerms);
        while (next && std::ranges::find(visited, next) == visited.end()) {
            visited.push_back(next);
            next = findByLeadText(dico, *next, kSelectPlainTerms);
        }
        term->setLeadTerm(visited.back(), true, true);
    }
}

void attachFollowTerms(const Terms& termsAndPseudo) {
    // A model's groups arrive with their follow terms attached, and may have changed since.
    for (VyrmConcept* term : termsAndPseudo) term->clearAttachedTerms();
    for (VyrmConcept* term : termsAndPseudo) {
        VyrmConcept* lead = term->getTermLeader();
        if (!lead || lead == term || lead->getTypeId() == kAntiLinkTypeId) continue;
        lead->addAttachedTerm(term);
    }
}

void processDicoSup(VyrmDico& dico, const Terms& terms) {
    IVyrmResource& resource = *dico.getProject()->getResource();
    // The list may run to millions of entries. Its plain ones are kept packed, and the rules go before
    // the concepts of those entries are made.
    std::string plainTexts;
    std::vector<std::size_t> plainEnds;
    auto table = std::make_unique<SynoTable>(dico);
    {
        std::vector<std::string> entries;
        resource.getExcludedExtractTerms(entries);
        for (const std::string& entry : entries) {
            if (entry == "*'s" || entry == "*-" || table->insertRule(entry, entry) != 0) continue;
            plainTexts += entry;
            plainEnds.push_back(plainTexts.size());
        }
    }

    // No two groups share a concept, so threads need no lock.
    parallelFor(resource, terms.size(), kTermsPerChunk, [&](std::size_t i) {
        VyrmConcept& lead = *terms[i];
        std::string lowered;
        if (!lead.isTermLeader() || !table->matchesAnywhere(lowerCase(lead.getSurface(), lowered))) return;
        exclude(lead);
        const std::unique_ptr<IVyrmConceptIterator> followers{lead.getAttachedTerms()};
        while (followers->hasMore()) exclude(*followers->next());
    });
    table.reset();
    plainTexts.shrink_to_fit();
    plainEnds.shrink_to_fit();

    // Indexing then passes over these phrases, and finds no terms inside them.
    std::string entry;
    for (std::size_t i = 0, begin = 0; i < plainEnds.size(); begin = plainEnds[i++]) {
        entry.assign(plainTexts, begin, plainEnds[i] - begin);
        if (!dico.findTerm(entry)) dico.findOrAddTerm(entry, kAntiLinkTypeId);
    }
}

void dropSmallGroups(VyrmDico& dico, int threshold) {
    if (threshold <= 1) return;
    for (VyrmConcept* term : dico.getConcepts(kSelectTermsAndPseudo)) {
        const VyrmConcept* lead = term->getTermLeader();
        if (lead && !lead->isForcedTerm() && lead->getIdxGroupedCounter() < threshold)
            term->setMatchType(kMatchRareTerm);
    }
}

}  // namespace OVEX
