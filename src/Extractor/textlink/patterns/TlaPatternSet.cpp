/*
 * Turns a resource's text link definitions into matchers, or only checks them. compile() reads the
 * definitions, hands each set and the pattern of all variable words to a TlaSetMatcher, and loads
 * the repository's pseudo terms once every matcher has compiled. An ExpansionError is reported to
 * the resource's callback and counts as a failed compilation. After a failure the definitions are
 * empty again and the variable words are gone, so no half-compiled set is left to match.
 */
#include "Extractor/textlink/patterns/TlaPatternSet.h"

#include "Extractor/textlink/patterns/VariableWords.h"
#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "common/messages/Reporting.h"
#include "vyrcore/IVyrmRepository.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

// Works on definitions of its own, so a check leaves the compiled ones as they were. An
// ExpansionError passes through to compile(), which reports it.
void checkPatterns(const IVyrmResource& resource) {
    TlaDefinitions definitions;
    definitions.read(resource);
    for (const auto& set : definitions.sets) set.second.check(resource.getCallback());
}

}  // namespace

TlaPatternSet::TlaPatternSet() : definitions_(std::make_unique<TlaDefinitions>()) {}

TlaPatternSet::~TlaPatternSet() = default;

int TlaPatternSet::compile(IVyrmResource& resource, VyrmDico& dico, bool check) {
    // A native resource has not read its types yet when no extraction came before.
    resource.initTypeInfo();
    // Failure is the starting value because an ExpansionError skips the assignment from
    // compileSets().
    int result = kCompileFailed;
    try {
        if (check) {
            checkPatterns(resource);
        } else {
            // compileSets() takes the thread count and the callback from resource_, so it must be
            // set before that call.
            resource_ = &resource;
            dico_ = &dico;
            manageDbl_ = resource.isTlaManageDbl();
            definitions_->read(resource);
            result = compileSets();
        }
    } catch (const ExpansionError& error) {
        reportMessage(resource.getCallback(), 0, StatusMessage::kInformation, error.what());
    }
    if (check) return 0;

    if (result == 0) {
        loadPseudoTerms(dico);
    } else {
        definitions_ = std::make_unique<TlaDefinitions>();
        variableWords_.reset();
    }
    return result;
}

int TlaPatternSet::compileSets() {
    std::vector<TlaSetMatcher*> matchers;
    for (auto& set : definitions_->sets) matchers.push_back(&set.second);
    variableWords_ = std::make_unique<VariableWords>(definitions_->variables);
    if (variableWords_->isEmpty()) {
        variableWords_.reset();
    } else {
        // Compiled like any set, but kept apart from the definitions, so it is not matched as one
        // of their sets.
        matchers.push_back(&variableWords_->getMatcher());
    }

    for (TlaSetMatcher* matcher : matchers) {
        switch (matcher->compile(resource_->getNbThreads(), resource_->getCallback())) {
            case TlaSetMatcher::Status::Compiled: break;
            case TlaSetMatcher::Status::TooManyPatterns: return kTooManyPatterns;
            case TlaSetMatcher::Status::Failed: return kCompileFailed;
        }
    }
    return 0;
}

void TlaPatternSet::loadPseudoTerms(VyrmDico& dico) {
    IProjectServices& project = *dico.getProject();
    IVyrmRepository* repository = project.getInputRepository();
    const std::unique_ptr<IRepositoryTermsIterator> terms(repository ? repository->createPseudoTermsIterator()
                                                                     : nullptr);
    while (terms && terms->hasMore()) {
        const IRepositoryTerm& term = *terms->next();
        const std::string form = term.getForm();
        reportMessage(project.getCallback(), 0, StatusMessage::kVerbose,
                      "load pseudo term from input repository: (" + std::to_string(term.getId()) + ", " +
                          std::to_string(term.getTypeId()) + ", " + form + ")");
        // emplace() keeps the type of the first term with a given form, while the dictionary is
        // given each term.
        pseudoTermTypes_.emplace(form, term.getTypeId());
        dico.addPseudoTerm(form, term.getTypeId(), term.getId());
    }
}

int TlaPatternSet::getPseudoTermType(const std::string& form) const {
    const auto found = pseudoTermTypes_.find(form);
    return found == pseudoTermTypes_.end() ? kNoTypeId : found->second;
}

}  // namespace OVEX
