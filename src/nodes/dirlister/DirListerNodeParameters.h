#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "nodes/common/HostDocuments.h"
#include "nodes/dirlister/FolderWalker.h"

namespace OVEX::nodes {

/// The settings of the file-list node. One that was never given is empty.
class DirListerNodeParameters {
public:
    /// Overwrites the settings that are named and keeps the others, except for the document types,
    /// which are chosen afresh.
    void update(const std::vector<NodeParameter>& parameters);
    static bool knows(std::string_view name);

    /// Which files are listed.
    FolderWalker walker() const;
    /// Whether neither a document type nor files without an extension are wanted, in so many words.
    bool refusesEveryFile() const;

    /// Whether a record holds the file's text after its path.
    bool givesText() const { return value("outpuAsPathnameOnly") == "false"; }
    std::vector<FieldDescription> outputFields() const;
    std::string encoding() const { return value("encoding"); }

private:
    using Properties = std::map<std::string, std::string>;

    /// `name` must be one that knows() accepts.
    std::string value(const std::string& name) const;

    Properties properties_;
};

}  // namespace OVEX::nodes
