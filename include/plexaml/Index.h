#pragma once

#include "plexaml/File.h"
#include "plexaml/Match.h"
#include "plexaml/Object.h"

namespace OVEX {

/// What a run read and what it found.
class OVEX_API Index_ : public Object_, public Serializable_, public Role_ {
public:
    Index_() : Object_(OBJ_INDEX) {}

    int getFileCount() const { return fileCount_; }
    void setFileCount(int fileCount) { fileCount_ = fileCount; }
    int getDocCount() const { return docCount_; }
    void setDocCount(int docCount) { docCount_ = docCount; }
    int getSegmentCount() const { return segmentCount_; }
    void setSegmentCount(int segmentCount) { segmentCount_ = segmentCount; }
    int getDocsSkipped() const { return docsSkipped_; }
    void setDocsSkipped(int docsSkipped) { docsSkipped_ = docsSkipped; }
    int getDocTotalCount() const { return docTotalCount_; }
    void setDocTotalCount(int docTotalCount) { docTotalCount_ = docTotalCount; }
    int getDocsUncategorized() const { return docsUncategorized_; }
    void setDocsUncategorized(int docsUncategorized) { docsUncategorized_ = docsUncategorized; }
    int getDocsUncategorizable() const { return docsUncategorizable_; }
    void setDocsUncategorizable(int docsUncategorizable) { docsUncategorizable_ = docsUncategorizable; }
    /// Whether `files` and `matches` are written to XML, or only the counters.
    bool getOutputIndex() const { return outputIndex_; }
    void setOutputIndex(bool outputIndex) { outputIndex_ = outputIndex; }

    /// Appends a match of the category `matchedId`.
    boost::shared_ptr<Match_> addMatch(int matchedId);

    /// Takes the other's role and counters; `files` and `matches` stay.
    void merge(boost::shared_ptr<Index_> other);

    void toXML(std::ostream& os, void* context) override;

    SharedList<File_> files;
    SharedList<Match_> matches;

private:
    int fileCount_ = 0;
    int docCount_ = 0;
    int segmentCount_ = 0;
    int docsSkipped_ = 0;
    int docTotalCount_ = 0;
    int docsUncategorized_ = 0;
    int docsUncategorizable_ = 0;
    bool outputIndex_ = true;
};

}  // namespace OVEX
