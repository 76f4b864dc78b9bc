#pragma once

#include <string>

#include "plexaml/Document.h"
#include "plexaml/Object.h"

namespace OVEX {

/// An input file of a run.
class OVEX_API File_ : public Object_, public Serializable_ {
public:
    File_() : Object_(OBJ_FILE) {}
    File_(const std::string& path, const std::string& fPath, int encoding)
        : Object_(OBJ_FILE), path_(path), fPath_(fPath), encoding_(encoding) {}

    std::string getPath() const { return path_; }
    void setPath(const std::string& path) { path_ = path; }
    std::string getFPath() const { return fPath_; }
    void setFPath(const std::string& fPath) { fPath_ = fPath; }
    /// An EncodingId; 0 is unknown.
    int getEncoding() const { return encoding_; }
    void setEncoding(int encoding) { encoding_ = encoding; }
    int getDocsSkipped() const { return docsSkipped_; }
    void setDocsSkipped(int docsSkipped) { docsSkipped_ = docsSkipped; }

    void toXML(std::ostream& os, void* context) override;

    SharedList<Document_> docs;

private:
    std::string path_;
    std::string fPath_;
    int encoding_ = 0;
    int docsSkipped_ = 0;
};

}  // namespace OVEX
