#pragma once

#include <string>

#include "Extractor/vyrmExtractComponent/store/language/LanguageDictionnary.h"
#include "Extractor/vyrmExtractComponent/store/language/PosPatternSet.h"
#include "common/messages/ParseProgress.h"

namespace OVEX {

class IProjectServices;
class IVyrmDocumentIterator;
class VyrmConcept;
class VyrmDico;

/// The extraction driver: runs the project's documents through the analysis and so fills the
/// dictionary. One thread calls it; extractDocuments() starts others of its own.
///
/// A pass lasts from loadResources() to mergeExtractedConcepts(). Meanwhile the driver borrows the
/// project's language components: call releaseResources() before the project drops them.
class VyrmExtractImp0 {
public:
    /// The name under which the driver's exceptions report.
    static constexpr const char* kSource = "VyrmExtractImp0";
    /// The kind of an input that is the text of a document list.
    static constexpr int kDocumentListInput = 3;

    /// The dictionary must outlive the driver.
    explicit VyrmExtractImp0(VyrmDico& dico);
    ~VyrmExtractImp0();

    /// Builds the language dictionary and the patterns for the working language, and puts the
    /// types' terms into the dictionary. Does nothing within a pass. Throws CException 1305 for
    /// Japanese; a failure leaves nothing loaded.
    void loadResources();
    /// Drops what loadResources() built, without merging anything.
    void releaseResources();

    /// Runs a whole pass, after adding a non-empty `input`: the text of a document list, or
    /// else a path of that InputKind. Returns the sum of what the output repository answered. On a
    /// failure or cancellation the pass is abandoned, and the next call starts afresh.
    int extractDocuments(const std::string& input, int inputKind);
    /// Ends the pass: the concepts that it met become terms of the dictionary.
    void mergeExtractedConcepts();

    /// Analyses documents as it is walked, within a pass that it starts when needed and does not
    /// end. The caller deletes it.
    IVyrmDocumentIterator* createDocumentIterator();

    /// Adds the forced terms of the resource, with their inflected forms, to the dictionary.
    void runForcing();
    /// Terms are typed as they are extracted; only Japanese reports a phase for it.
    void runTyping();

    /// As VyrmDico::addDocumentList().
    void addDocumentList(const std::string& text, bool keepConcepts, bool flag);
    VyrmConcept* findTerm(const std::string& text) const;

private:
    class Extracting;
    struct IteratorWalk;

    void addInput(const std::string& input, int inputKind);
    int analyzeDocuments();
    void unifyTypeIds();

    VyrmDico& store_;
    IProjectServices& project_;
    bool loaded_ = false;
    LanguageDictionnary languageDictionary_;
    PosPatternSet posPatterns_;
    ParseProgress progress_;
};

}  // namespace OVEX
