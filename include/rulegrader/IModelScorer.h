// Two libraries export the scorer, so its interfaces define everything inline: neither library is the
// one home of their virtual tables.
#pragma once

#include <string>

#include "common/Export.h"
#include "rulegrader/IScoredDocument.h"

namespace OVEX {

class ICallback;
class PlexaML;

/// Scores documents against the category rules of a text model.
///
/// Set the directories, then the model. Then, for each batch: clearDocuments(), add the inputs, and
/// either walk score() or call exportResults(). The rules are fixed by the first batch: a later
/// model changes only which terms the engine finds.
///
/// A scorer serves one thread at a time. Failures of the engine and of the model's parser arrive as
/// CException.
class OVEX_API IModelScorer {
public:
    virtual ~IModelScorer() = default;

    /// The directory whose default_plexaml.xml, if any, supplies what the model leaves out.
    virtual void setRoodir(const std::string& rootDirectory) = 0;
    virtual void setWorkDir(const std::string& directory) = 0;
    virtual void setLogDir(const std::string& directory) = 0;
    virtual void addWords(const std::string& words) = 0;

    /// The engine goes on reading `model`, which the caller must keep alive.
    virtual void setModel(PlexaML& model) = 0;
    /// An empty path gives an empty model.
    virtual void setResourceWithXMLFile(const std::string& path) = 0;
    /// An empty text gives an empty model.
    virtual void setResourceWithXMLBuffer(const std::string& xml) = 0;

    virtual void addDirectory(const std::string& directory) = 0;
    virtual void addListFile(const std::string& listFile) = 0;
    /// Adds a document, or, when the text holds "<path>", the files that it lists. Text from an
    /// untrusted source belongs in addPlainText().
    virtual void addText(const std::string& text) = 0;
    virtual void clearDocuments() = 0;

    /// Starts a pass over the inputs; nothing is read until the iterator advances. The caller deletes
    /// the iterator. None of the arguments changes the result. Throws when there is no model or its
    /// categories cannot be compiled.
    virtual IVyrmScoredDocumentIterator* score(int, bool flag, const char*) = 0;
    /// Runs a pass, records it as the index of the scorer's model, and writes that model to `xml`.
    virtual void exportResults(int, std::string& xml, bool flag) = 0;

    /// Adds a document, whatever the text holds.
    virtual void addPlainText(const std::string& text) = 0;

    std::string getDebugDir() const { return debugDir_; }
    void setDebugDir(const std::string& directory) { debugDir_ = directory; }

private:
    std::string debugDir_;
};

class OVEX_API ModelScorerFactory {
public:
    /// The caller deletes the scorer, which `callback` must outlive. Null when memory runs out.
    static IModelScorer* createModelScorer(ICallback& callback);
};

}  // namespace OVEX
