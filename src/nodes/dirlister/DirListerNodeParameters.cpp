#include "nodes/dirlister/DirListerNodeParameters.h"

#include <algorithm>
#include <cassert>

#include "common/strings/Strings.h"

namespace OVEX::nodes {
namespace {

struct DocumentType {
    const char* key;
    std::string_view extensions;
};

constexpr DocumentType kDocumentTypes[] = {
    {"word_processing", "doc docx docm rtf"},
    {"excel_file", "xls xlsx xlsm"},
    {"powerpoint_file", "ppt pptx pptm"},
    {"text_file", "txt text"},
    {"web_page", "htm html shtml"},
    {"xml_file", "xml"},
    {"pdf_file", "pdf"},
};

constexpr std::string_view kOtherSettings[] = {
    "path", "recurse", "no_extension", "encoding", "outpuAsPathnameOnly", "path_field", "text_field",
};

}  // namespace

bool DirListerNodeParameters::knows(std::string_view name) {
    return std::ranges::find(kOtherSettings, name) != std::end(kOtherSettings) ||
           std::ranges::any_of(kDocumentTypes, [name](const DocumentType& type) { return type.key == name; });
}

void DirListerNodeParameters::update(const std::vector<NodeParameter>& parameters) {
    for (const DocumentType& type : kDocumentTypes) properties_.erase(type.key);
    for (const NodeParameter& parameter : parameters) properties_[parameter.name] = parameter.value;
}

FolderWalker DirListerNodeParameters::walker() const {
    std::set<std::string> extensions;
    for (const DocumentType& type : kDocumentTypes) {
        if (value(type.key) != "true") continue;
        for (const std::string& extension : splitString(type.extensions, " ")) extensions.insert(extension);
    }
    return {.root = value("path"),
            .recurse = value("recurse") == "true",
            .acceptNoExtension = value("no_extension") == "true",
            .extensions = std::move(extensions)};
}

bool DirListerNodeParameters::refusesEveryFile() const {
    return walker().extensions.empty() && value("no_extension") == "false";
}

std::vector<FieldDescription> DirListerNodeParameters::outputFields() const {
    std::vector<FieldDescription> fields{{value("path_field"), "string", "set", ""}};
    if (givesText()) fields.push_back({value("text_field"), "string", "set", ""});
    return fields;
}

std::string DirListerNodeParameters::value(const std::string& name) const {
    assert(knows(name));
    const auto found = properties_.find(name);
    return found == properties_.end() ? std::string() : found->second;
}

}  // namespace OVEX::nodes
