#pragma once

#include <memory>
#include <string>

#include "Extractor/vyrmDocumentProcessor/NormalizationContext.h"
#include "vyrcore/IVyrmResource.h"

namespace OVEX {

class CNonLingEntities;
class CTypeSet;
class FuzzyKeyBuilder;
class ICallback;
class IDocumentProcessor;
class ISentencePatterns;
class IVyrmRepository;
class IVyrmResource;
class LanguageWordSets;

/// What the concept store and the stages after it ask of the project that owns them: folders, callback,
/// resource, repositories and documents, and the language components, which are built from the resource
/// on first use. The project implements it; the stages that use it come before the project.
///
/// The project owns what it hands out, createTypes() and createSentencePatterns() aside. It has no lock:
/// ask for a component once before threads share it. Whatever needs the resource throws CException 1211
/// when none is loaded.
class IProjectServices {
public:
    virtual ~IProjectServices() = default;

    virtual const std::string& getRootDir() = 0;
    virtual std::string getWorkDir() = 0;
    virtual ICallback* getCallback() = 0;
    virtual IVyrmResource* getResource() = 0;
    virtual IDocumentProcessor* getDocumentProcessor() = 0;
    /// May be null.
    virtual IVyrmRepository* getInputRepository() = 0;
    /// May be null.
    virtual IVyrmRepository* getOutputRepository() = 0;

    /// The type set of a CTypeSet mode; it lives until another mode is asked for.
    virtual CTypeSet* getTypes(int mode) = 0;
    /// A new type set, which the caller deletes.
    virtual CTypeSet* createTypes(int mode) = 0;
    virtual CNonLingEntities* getNonLingEntities() = 0;
    virtual bool isNonLingEntityType(int typeId) = 0;
    /// Puts the entity's normal form into `out`, or nothing when it has none, and returns that text.
    virtual const char* normalizeNonLingEntity(const std::string& text, int typeId, std::string& out) = 0;
    virtual NormalizationContext* getNormalizationContext() = 0;
    virtual LanguageWordSets& getLanguageWordSets() = 0;
    virtual FuzzyKeyBuilder& getFuzzyKeyBuilder() = 0;
    /// New, empty text-link patterns with their output, for a dictionary.
    virtual std::unique_ptr<ISentencePatterns> createSentencePatterns() = 0;

    /// Builds the components that the threads of grouping share, so that none is made inside a parallel
    /// region: the normalization context, and the non-linguistic entities when the resource extracts them.
    void buildSharedComponents() {
        getNormalizationContext();
        if (getResource()->isExtractNonLing()) getNonLingEntities();
    }

    /// From now on each document types the pseudo terms of its relations anew, so that it is read the same
    /// whatever came before it. The documents must then be indexed one at a time.
    void isolateDocuments() { isolatesDocuments_ = true; }
    bool isolatesDocuments() const { return isolatesDocuments_; }

private:
    bool isolatesDocuments_ = false;
};

}  // namespace OVEX
