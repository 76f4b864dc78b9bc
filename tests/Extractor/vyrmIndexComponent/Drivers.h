#pragma once

#include <memory>
#include <string>

#include "Extractor/vyrmExtractComponent/VyrmExtractImp0.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmIndexComponent/VyrmIndexImp0.h"
#include "support/EngineResults.h"
#include "support/NativeResourceBuilder.h"
#include "support/ProjectStandIn.h"
#include "support/TextLinkPatterns.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmGrouping.h"

namespace OVEX::test {

/// The extraction, grouping and index drivers on one dictionary and a stand-in project with a native
/// resource directory, called in the order in which the engine calls them.
struct Drivers : NativeResourceBuilder {
    Drivers() { project.setWorkDir(folder.path() + '/'); }

    /// Loads the directory as it is now; what was built from the previous resource goes.
    void load() {
        release();
        project.loadNativeResources(directory());
    }

    void add(const Lines& texts) {
        for (const std::string& text : texts)
            project.getDocumentProcessor()->addDocumentList(text, true, false);
    }

    /// Extraction in the working language, grouping and, unless extraction indexed as it went, indexing.
    void run() {
        extractor().loadResources();
        extractor().extractDocuments({}, VyrmExtractImp0::kDocumentListInput);
        grouping().group();
        if (project.getResource()->isOneParseSolution()) return;
        dictionary().clearIndexCounters();
        index().initialize();
        index().indexDocuments();
    }

    Lines leadTerms() { return leadTermsOf(*this); }
    Lines relations() { return relationsOf(*this); }

    VyrmDico& dictionary() {
        if (!dictionary_) dictionary_ = std::make_unique<VyrmDico>(&project);
        return *dictionary_;
    }
    VyrmExtractImp0& extractor() {
        if (!extractor_) extractor_ = std::make_unique<VyrmExtractImp0>(dictionary());
        return *extractor_;
    }
    IVyrmGrouping& grouping() {
        if (!grouping_) grouping_.reset(VyrmGroupingFactory::createVyrmGrouping(dictionary(), 0));
        return *grouping_;
    }
    VyrmIndexImp0& index() {
        if (!index_) index_ = VyrmIndexFactory::createVyrmIndex(dictionary());
        return *index_;
    }

    IVyrmConceptIterator* createConceptIterator(bool withExcluded) {
        return dictionary().createConceptIterator(withExcluded);
    }
    IVyrmConceptIterator* createLeadTermsIterator() { return index().createLeadTermsIterator(); }
    IVyrmPseudoTermsIterator* createPseudoTermsIterator() { return index().createPseudoTermsIterator(); }
    IVyrmIndexedRelationsIterator* createIndexedRelationsIterator() {
        return index().createIndexedRelationsIterator();
    }

    ProjectStandIn project{callback, textLinkPatterns()};

private:
    /// The drivers go before the dictionary, which drops what it built from the resource.
    void release() {
        extractor_.reset();
        index_.reset();
        if (dictionary_) dictionary_->releaseResource();
    }

    // Destroyed as the engine destroys them: extraction, grouping, the index, the dictionary.
    std::unique_ptr<VyrmDico> dictionary_;
    std::unique_ptr<VyrmIndexImp0> index_;
    std::unique_ptr<IVyrmGrouping> grouping_;
    std::unique_ptr<VyrmExtractImp0> extractor_;
};

}  // namespace OVEX::test
