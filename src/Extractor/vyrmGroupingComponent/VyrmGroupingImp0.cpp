/*
 * Runs the grouping of a dictionary's concepts under lead terms, and saves or reloads the result
 * as tab-separated text. A run first derives stems and fuzzy exclusions from the current words,
 * then passes the concept lists through a fixed sequence of steps that share one count of
 * rewriting targets. The journal brackets the run and is closed on failure too. Cancelling is
 * checked between steps and leaves the run as an exception.
 */
#include <fstream>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmExtractComponent/store/language/LanguageWordSets.h"
#include "Extractor/vyrmGroupingComponent/GroupingJournal.h"
#include "Extractor/vyrmGroupingComponent/GroupingSteps.h"
#include "Extractor/vyrmGroupingComponent/ParallelFor.h"
#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "common/files/TextFiles.h"
#include "common/messages/Reporting.h"
#include "vyrcore/IVyrmGrouping.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "../Extractor/src/vyrmGroupingComponent/VyrmGroupingImp0";

class VyrmGroupingImp0 final : public IVyrmGrouping {
public:
    explicit VyrmGroupingImp0(VyrmDico& dico) : dico_(dico), project_(*dico.getProject()) {}

    // Japanese returns before the journal opens. After beginRun() both ways out call endRun(), and
    // an exception still reaches the caller.
    void group() override {
        IVyrmResource& resource = *project_.getResource();
        if (resource.getLanguage() == kJapanese) return;
        Terms terms = journal_.beginRun(dico_);
        try {
            std::erase_if(
                terms, [](const VyrmConcept* term) { return !kSelectTermsAndPseudo[term->getMatchType()]; });
            prepareWords(resource, terms);
            runSteps(resource, std::move(terms));
        } catch (...) {
            journal_.endRun();
            throw;
        }
        journal_.endRun();
    }

    // Writes the format that loadGroups() reads: the term, a tab, its lead. Terms without a lead
    // get no line.
    void writeConcepts(const std::string& path) override {
        std::ofstream file(path);
        for (const VyrmConcept* term : dico_.getConcepts(kSelectPlainTerms)) {
            const char* lead = term->getLeadTerm();
            if (lead && lead != term->getSurface()) file << term->getSurface() << '\t' << lead << '\n';
        }
    }

    void writeTypes(const std::string& path) override {
        std::ofstream file(path);
        for (const VyrmConcept* term : dico_.getConcepts(kSelectAll))
            file << term->getSurface() << "\t\t" << std::to_string(term->getTypeId()) << '\n';
    }

    void loadGroups(const std::string& path) override {
        std::vector<std::string> lines;
        readListFile(path, lines, false);
        for (const std::string& line : lines) {
            // Only the first tab splits the line, so a later one stays in the lead's text; a line
            // without a tab is skipped.
            const std::size_t tab = line.find('\t');
            if (tab != line.npos) loadGroup(line.substr(0, tab), line.substr(tab + 1));
        }
        // Runs after all lines, so that only terms still without a lead become their own. This
        // includes leads that loadGroup() found in the dictionary, which it does not make lead
        // themselves.
        for (VyrmConcept* term : dico_.getConcepts(kSelectTerms)) {
            if (!term->getLeadTerm()) term->setLeadTerm(term, false, false);
        }
    }

    IVyrmConceptIterator* createConceptIterator(bool withExcluded) override {
        return dico_.createConceptIterator(withExcluded);
    }
    VyrmConcept* findConcept(const std::string& text) override { return dico_.findTerm(text); }

    void reserved1() override {}
    void reserved2() override {}
    void reserved3() override {}
    void reserved4() override {}
    void* reserved11() override { return nullptr; }

private:
    /// Derives the stems and the fuzzy exclusions from the words that the dictionary has now.
    void prepareWords(IVyrmResource& resource, const Terms& terms) {
        project_.buildSharedComponents();
        // The returned list is dropped: the call counts only for what it leaves behind in each
        // concept.
        parallelFor(resource, terms.size(), kTermsPerChunk, [&](std::size_t i) { terms[i]->getWordsList(); });

        const int language = resource.getLanguage();
        LanguageWordSets& wordSets = project_.getLanguageWordSets();
        // Needed although runSteps() clears the grouping maps as well: a run that threw midway did
        // not get that far.
        wordSets.clearGroupingMaps();
        wordSets.clearWordMaps();

        std::vector<std::string> list;
        resource.getSubstitutionKeywords(list);
        wordSets.clearWords();
        wordSets.addWords(list);
        wordSets.collectConceptWords(terms, language);
        // This argument also builds the stem map, from the words collected above, so the message
        // cannot be removed without moving the call.
        reportMessage(resource.getCallback(), 0, StatusMessage::kInformation,
                      "Grouping/Number of words: " + std::to_string(wordSets.buildStemMap(dico_, language)));

        FuzzyKeyBuilder& fuzzyKeys = project_.getFuzzyKeyBuilder();
        // Cleared even when fuzzy grouping is off, or the exclusions of an earlier run would go on
        // splitting keys.
        fuzzyKeys.clearExclusions();
        if (resource.isFuzzyGrouping()) {
            resource.getFuzzyExcludeTerms(list);
            // Set before the exclusions load, so that keys made from here on use this run's
            // minimum.
            fuzzyKeys.setMinLength(resource.getFuzzyGroupingMinChar());
            // Hides the parameter `terms` up to the end of this block.
            DicoExclusionTerms terms(dico_, wordSets, language);
            fuzzyKeys.loadExclusions(terms, list);
        }
        // Has to wait until here, since the stem map and the exclusion terms above work with these
        // word sets.
        wordSets.clearWordMaps();
    }

    void runSteps(IVyrmResource& resource, Terms termsAndPseudo) {
        TargetCounts targetCounts;
        reportProgress(project_.getCallback(), kPhaseGrouping, 0);
        applySynonymRules(dico_, termsAndPseudo, targetCounts, journal_.newLeads());
        checkpoint(20);

        // Without a rewriting the old list still holds. Otherwise the synonym step may have added
        // leads or turned pseudo terms into leads, so the list is fetched again.
        if (!targetCounts.empty()) termsAndPseudo = dico_.getConcepts(kSelectTermsAndPseudo);
        // Two lists go on from here: `terms` lacks the pseudo terms, which the person, indirect
        // lead and follow steps still receive.
        Terms terms = termsAndPseudo;
        std::erase_if(terms,
                      [](const VyrmConcept* term) { return term->getMatchType() == kMatchPseudoTerm; });
        groupHyphenVariants(dico_, terms, targetCounts);
        checkpoint(30);
        groupTermWithKeys(project_, terms, targetCounts, resource.isFuzzyGrouping());
        if (resource.isPersonGrouping()) groupOnPerson(termsAndPseudo, resource.getLanguage());
        processIndirectLeadTerms(dico_, termsAndPseudo);
        checkpoint(90);
        attachFollowTerms(termsAndPseudo);
        dico_.recountGroupDocuments();
        project_.getLanguageWordSets().clearGroupingMaps();
        processDicoSup(dico_, terms);
        checkpoint(100);
        dropSmallGroups(dico_, resource.getXtrFreqThreshold());
    }

    // Throws when the user has cancelled; group() then closes the journal and passes the exception
    // on.
    void checkpoint(int percent) {
        reportProgress(project_.getCallback(), kPhaseGrouping, percent);
        throwIfCancelled(project_.getCallback(), kSource);
    }

    void loadGroup(const std::string& termText, const std::string& leadText) {
        VyrmConcept* term = findConcept(termText);
        // An unknown term ends here, before its lead could be added to the dictionary for nothing.
        if (!term) return;
        VyrmConcept* lead = findConcept(leadText);
        if (!lead) {
            // A new lead takes the type of its first term and leads itself: for "cars", tab, "car"
            // with "car" unknown, "car" is added with the type of "cars".
            lead = dico_.findOrAddTerm(leadText, term->getTypeId());
            // Neither an empty text nor a separator becomes a term.
            if (!lead || lead->getMatchType() != kMatchTerm) return;
            lead->setMatchType(kMatchLeadTerm);
            lead->setLeadTerm(lead, false, false);
        }
        term->setLeadTerm(lead, false, false);
    }

    VyrmDico& dico_;
    IProjectServices& project_;
    // Its newLeads() list receives the leads that the synonym step adds to the dictionary.
    GroupingJournal journal_;
};

}  // namespace

IVyrmGrouping::~IVyrmGrouping() = default;

// The caller owns the returned object, which keeps a reference to the dictionary and so must not
// outlive it. The number is ignored.
IVyrmGrouping* VyrmGroupingFactory::createVyrmGrouping(VyrmDico& dico, int) {
    return new VyrmGroupingImp0(dico);
}

}  // namespace OVEX
