/*
 * Gathers what a pass needs from the project and its resource into one context. The constructor
 * reads every setting once, and two helpers decide whether the optional repository and entity
 * components take part, giving null when they do not. Only the language-dependent pointers can be
 * fetched again later.
 */
#include "Extractor/vyrmIndexComponent/analysis/PassContext.h"

#include <algorithm>

#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmResource/WorkerCount.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

IVyrmRepository* matchRepository(IProjectServices& project, const IVyrmResource& resource) {
    return resource.isSaveResultInRepository() && resource.isSaveMatchInRepository()
               ? project.getOutputRepository()
               : nullptr;
}

CNonLingEntities* nonLingEntitiesOf(IProjectServices& project, int mode, const IVyrmResource& resource) {
    // The project is asked for the component only when both conditions hold.
    return mode == kPassExtraction && resource.isExtractNonLing() ? project.getNonLingEntities() : nullptr;
}

}  // namespace

// Inside the initialisers `mode` is the parameter, so nonLingEntities may use it before the member
// is set, while `resource` is the member and must stay declared first. A negative minimum length
// becomes 0: cast directly, -1 would turn into the largest unsigned value and every text would
// count as too short.
PassContext::PassContext(IProjectServices& project, int mode, Threads threads)
    : resource(*project.getResource()),
      callback(project.getCallback()),
      processor(*project.getDocumentProcessor()),
      normalization(project.getNormalizationContext()),
      nonLingEntities(nonLingEntitiesOf(project, mode, resource)),
      mode(mode),
      language(resource.getLanguage()),
      itemLanguage(mode == kPassIndexing ? resource.getDocumentLanguage() : resource.getLanguage()),
      threads(threads == Threads::Team ? workerCount(resource) : 1),
      oneParse(resource.isOneParseSolution()),
      applyTla(resource.isApplyTla()),
      minCharPerExtract(static_cast<unsigned>(std::max(0, resource.getMinCharPerExtract()))),
      maxWordLength(resource.getMaxWordLength()),
      segmentsByParagraph(resource.getTextualUnity() == kUnityParagraph),
      optimiseSpeed(resource.isOptimiseSpeed()),
      repository(matchRepository(project, resource)) {}

void PassContext::renewLanguageComponents(IProjectServices& project) {
    normalization = project.getNormalizationContext();
    nonLingEntities = nonLingEntitiesOf(project, mode, resource);
}

}  // namespace OVEX
