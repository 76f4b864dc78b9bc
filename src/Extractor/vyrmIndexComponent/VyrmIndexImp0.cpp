/*
 * Runs the indexing pass over the project's documents, either on a team of threads or one at a
 * time through an iterator. Both ways build a Walk, which initializes the dictionary, opens the
 * item iterator and begins the progress. For each document, Indexing then counts concepts into the
 * record it is given and stores the segments in the output repository. The dictionary, the context
 * and the walk are shared by the threads, while each record belongs to one thread. The other
 * methods mostly forward to the dictionary.
 */
#include "Extractor/vyrmIndexComponent/VyrmIndexImp0.h"

#include "Extractor/textlink/ISentenceMatching.h"
#include "Extractor/textlink/output/PatternMatchFile.h"
#include "Extractor/vyrmExtractComponent/store/IProjectServices.h"
#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmIndexComponent/analysis/DocumentAnalysis.h"
#include "Extractor/vyrmIndexComponent/analysis/DocumentWalk.h"
#include "Extractor/vyrmIndexComponent/analysis/PassContext.h"
#include "Extractor/vyrmIndexComponent/analysis/TextWalk.h"
#include "Extractor/vyrmIndexComponent/record/Document.h"
#include "common/messages/Messages.h"
#include "common/messages/ParseProgress.h"
#include "vyrcore/IDocumentProcessor.h"
#include "vyrcore/IVyrmDocumentIterator.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "../Extractor/src/vyrmIndexComponent/VyrmIndexImp0";

/// The index's share of a walk.
class Indexing final : public IDocumentAnalysis {
public:
    /// `context` is the walk's.
    Indexing(VyrmDico& dico, PassContext& context, DocumentWalk& walk)
        : dico_(dico), context_(context), walk_(walk) {}

    // The item makes no difference here, but the walk still begins no document when the output is
    // closed or the item is Japanese.
    bool writesPatterns(const IDocumentProcessorItem&) const override { return true; }

    /// The caller of an iterator may have switched the working language since the last document, which
    /// deletes the project's components.
    void prepare() override { context_.renewLanguageComponents(*dico_.getProject()); }

    int analyze(int thread, Document& document, IDocumentProcessorItem& item) override {
        // Spans both the analysis and the storing, and is left on every path, because
        // analyzeIndexText() leaves the pattern output to its caller.
        const OutputDocumentScope outputDocument(sentenceMatching(dico_).getOutput(), thread);
        // An item that is skipped here still goes through store(). Its record was reset and has no
        // segments, so nothing is stored and the result is 0.
        if (!item.hasError() && item.getLanguage() != kJapanese)
            analyzeIndexText(document, dico_, walk_.progress(), thread, item, context_);
        return walk_.store(document, item, DocumentWalk::Segments::All);
    }

private:
    VyrmDico& dico_;
    PassContext& context_;
    DocumentWalk& walk_;
};

}  // namespace

/// One pass over the documents. The caller ends the progress.
struct VyrmIndexImp0::Walk {
    // The progress has begun once this returns, since the constructor of DocumentWalk sets its
    // totals and begins it. If initialized() throws, that point is not reached.
    Walk(VyrmIndexImp0& index, PassContext::Threads threads)
        : progress(index.dico_.getProject()->getCallback(), kPhaseIndexing),
          context(index.initialized(), kPassIndexing, threads),
          walk(context, progress, sentenceMatching(index.dico_).getOutput()),
          analysis(index.dico_, context, walk) {}

    // Members are built in this order, and each later one takes references to earlier ones, so the
    // order must stay.
    ParseProgress progress;
    PassContext context;
    DocumentWalk walk;
    Indexing analysis;
};

/// The pass of an iterator, which ends its progress.
struct VyrmIndexImp0::IteratorWalk : Walk {
    explicit IteratorWalk(VyrmIndexImp0& index) : Walk(index, PassContext::Threads::Caller) {}
    IteratorWalk(const IteratorWalk&) = delete;
    IteratorWalk& operator=(const IteratorWalk&) = delete;
    // The body runs before the members of Walk are destroyed, so the progress still exists.
    ~IteratorWalk() {
        // Destructors are noexcept by default: an exception that left this one would terminate the
        // program.
        try {
            progress.end();
        } catch (...) {
            // The callback threw, and nothing is left to stop.
        }
    }
};

// Runs once, after whatever passes used this index, and works with the dictionary as it stands
// then.
VyrmIndexImp0::~VyrmIndexImp0() { rewritePatternMatchFile(dico_, sentenceMatching(dico_).getOutput()); }

void VyrmIndexImp0::initialize() {
    // Comes first, so that a refusal throws before the dictionary is initialized.
    dico_.refuseJapanese(kSource);
    dico_.initialize();
}

// Lets the initializer list of Walk run initialize() as part of an argument, and so before the
// PassContext is constructed.
IProjectServices& VyrmIndexImp0::initialized() {
    initialize();
    return *dico_.getProject();
}

bool VyrmIndexImp0::compileTlaPatterns() { return dico_.compileTlaPatterns(); }

void VyrmIndexImp0::addInput(const std::string& path, int kind, bool keep) {
    dico_.addInput(path, kind, keep);
}

void VyrmIndexImp0::addDocumentList(const std::string& text, bool keep, bool raw) {
    initialize();
    dico_.addDocumentList(text, keep, raw);
}

unsigned VyrmIndexImp0::indexDocuments() {
    Walk pass(*this, PassContext::Threads::Team);
    // This and the compacting come before the team starts, because its threads share the
    // dictionary.
    if (pass.context.optimiseSpeed) dico_.setStrictHyphens(true);
    dico_.compactTerms();
    // Without a tally, the walk neither counts kept and skipped documents nor warns about those in
    // error.
    const unsigned stored = pass.walk.analyzeInParallel(pass.analysis, nullptr);
    pass.progress.end();
    return stored;
}

IVyrmDocumentIterator* VyrmIndexImp0::createDocumentIterator() {
    using IVyrmDocumentIteratorIndexerImp = DocumentWalkIterator<IteratorWalk>;
    // The walk refers to this index's dictionary, which must therefore outlive the iterator too.
    return new IVyrmDocumentIteratorIndexerImp(kSource, *this);
}

// Unlike the passes, this and the creators below do not call initialize().
IVyrmConceptIterator* VyrmIndexImp0::createLeadTermsIterator() { return dico_.createLeadTermsIterator(); }
IVyrmConceptIterator* VyrmIndexImp0::createReverseLeadTermsIterator() {
    return dico_.createLeadTermsReverseIterator();
}
IVyrmIndexedRelationsIterator* VyrmIndexImp0::createIndexedRelationsIterator() {
    return dico_.createIndexedRelationsIterator();
}
IVyrmPseudoTermsIterator* VyrmIndexImp0::createPseudoTermsIterator() {
    return dico_.createPseudoTermsIterator();
}
IVyrmPseudoTypesIterator* VyrmIndexImp0::createPseudoTypesIterator() {
    return dico_.createPseudoTypesIterator();
}

}  // namespace OVEX
