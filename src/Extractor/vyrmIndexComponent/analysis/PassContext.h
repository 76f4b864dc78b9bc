#pragma once

namespace OVEX {

class CNonLingEntities;
class ICallback;
class IDocumentProcessor;
class IProjectServices;
class IVyrmRepository;
class IVyrmResource;
struct NormalizationContext;

/// One pass over the project's documents, frozen before its threads start: the settings of the resource
/// that the pass reads, and the shared components, all built. Every thread gets the same context and only
/// reads it. It lives no longer than the pass, and the pass no longer than the project's components.
struct PassContext {
    /// Who analyses the documents: a team of the resource's threads, or the caller's thread alone.
    enum class Threads { Team, Caller };

    /// Reads the settings and builds the components. `mode` is the IDocumentProcessor pass mode.
    PassContext(IProjectServices& project, int mode, Threads threads);

    /// Fetches again the components that the project deletes when the working language switches. The caller
    /// of an iterator may switch it between two documents; nothing switches while a team runs.
    void renewLanguageComponents(IProjectServices& project);

    IVyrmResource& resource;
    ICallback* callback;
    IDocumentProcessor& processor;
    /// Never null.
    const NormalizationContext* normalization;
    /// Null unless the pass extracts and the resource extracts non-linguistic entities.
    CNonLingEntities* nonLingEntities;

    int mode;
    /// The working language of the resource.
    int language;
    /// The language that the pass gives its new items.
    int itemLanguage;
    /// 1 for the caller's thread: only a team asks the resource, whose first answer may also become the
    /// process's thread count.
    int threads;

    /// Extraction also indexes the documents and, with applyTla, applies the text-link patterns.
    bool oneParse;
    bool applyTla;
    /// An item's text shorter than this is not extracted.
    unsigned minCharPerExtract;
    int maxWordLength;
    /// The index cuts segments at paragraph breaks.
    bool segmentsByParagraph;
    bool optimiseSpeed;
    /// Where each analysed document goes; usually null. Extraction uses it only in one-pass mode.
    IVyrmRepository* repository;
};

}  // namespace OVEX
