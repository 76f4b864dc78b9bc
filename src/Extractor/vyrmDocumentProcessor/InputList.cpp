#include "Extractor/vyrmDocumentProcessor/InputList.h"

#include <algorithm>
#include <cstdio>

#include "Extractor/vyrmDocumentProcessor/DocumentMessages.h"
#include "Extractor/vyrmDocumentProcessor/WebCrawl.h"
#include "common/encoding/Unicode.h"
#include "common/files/Paths.h"
#include "common/files/TextFiles.h"
#include "common/strings/Strings.h"
#include "common/threads/ThreadBound.h"
#include "vyrcore/IDocumentProcessor.h"

namespace OVEX {
namespace {

/// How much of a file is searched for the sign of a document list.
constexpr std::size_t kListDetectionWindow = 10000;

/// A "\" is a separator, unless the name really holds one.
std::string localPath(std::string_view path) {
    const bool literal = !containsChar(path, '\\') || platform::pathExists(std::string(path));
    return literal ? std::string(path) : toPortablePath(path);
}

std::string asUtf8(std::string_view text) {
    return isValidUtf8(text) ? std::string(text) : defaultToUtf8(text);
}

bool holdsDocumentList(const std::string& path) {
    return InputList::isDocumentList(platform::readFile(path, kListDetectionWindow).value_or(""));
}

}  // namespace

bool InputList::isDocumentList(std::string_view text) { return contains(text, "<path>"); }

int InputList::loadDirectoryDocumentsList(std::string_view path, const std::string& id, bool detectList) {
    if (path.starts_with(kWebAddressPrefix)) {
        std::string folder;
        return crawl(std::string(path), rootDir_, folder, callback_) < 0 ? -1 : loadFolder(folder, id, true);
    }

    const std::string local = localPath(path);
    const platform::FileInfo info = platform::fileInfo(local);
    if (info.kind == platform::FileKind::Folder) return loadFolder(local, id, true);
    if (info.kind == platform::FileKind::Missing && containsChar(local, '*')) {
        const std::string_view folder = getFolderName(local);
        return loadFolder(folder.empty() ? "." : std::string(folder), id, false);
    }
    if (detectList && info.kind == platform::FileKind::File && holdsDocumentList(local)) {
        std::string list;
        if (!readTextFile(local, list)) return -1;
        loadDocumentList(list);
    } else {
        addFile(local, id, info);
    }
    return 0;
}

int InputList::loadFolder(const std::string& folder, const std::string& id, bool withSubfolders) {
    std::set<platform::FileId> seen{platform::fileInfo(folder).id};
    return walk(folder, id, withSubfolders, seen);
}

int InputList::walk(const std::string& folder, const std::string& id, bool withSubfolders,
                    std::set<platform::FileId>& seen) {
    // As many threads as the passes will have.
    const std::vector<platform::FolderEntry> entries = platform::listFolder(folder, boundedWorkerCount(0));
    if (entries.empty() && !platform::canListFolder(folder)) {
        reportMessage(
            callback_, 0, StatusMessage::kWarning,
            "Invalid File Handle in 'int\tDocumentProcessorImp::loadDirectoryDocumentsList(const char "
            "*path, const char* id)'\nFileName:  " +
                asUtf8(folder),
            kUtf8Name);
        // As a document that cannot be read, so that the pass counts it among the skipped ones.
        addFile(folder, id, platform::fileInfo(folder));
        return -1;
    }
    for (const platform::FolderEntry& entry : entries) {
        std::string path = joinPath(folder, entry.name);
        if (entry.info.kind == platform::FileKind::File) {
            // Nothing could open a file deeper than the path limit: the pass refuses it as missing, and
            // so counts it.
            const bool reachable = path.size() <= platform::kMaxPathLength;
            addFile(std::move(path), id, reachable ? entry.info : platform::FileInfo{});
        } else if (withSubfolders && entry.info.id != passedOver_ && seen.insert(entry.info.id).second) {
            walk(path, id, withSubfolders, seen);
        }
    }
    return 0;
}

int InputList::loadListFile(std::string_view path) {
    const std::optional<std::string> content = platform::readFile(localPath(path));
    if (!content) {
        std::fprintf(stderr, "Could not open  file: %s\n", std::string(path).c_str());
        return -1;
    }
    for (const std::string_view line : splitLines(*content)) {
        const std::vector<std::string_view> fields = splitFields(trimRight(line, "\r"), '\t');
        if (fields.empty() || fields[0].empty()) continue;
        addFile(fields[0], fields.size() > 1 ? std::string(fields[1]) : std::string());
    }
    return 0;
}

void InputList::loadDocumentList(std::string_view text) {
    std::string id;
    for (std::size_t position = 0; (position = text.find('<', position)) != text.npos;) {
        const std::string_view name = text.substr(position + 1);
        position = text.find('>', position);
        const bool isId = startsWithNoCase(name, "id");
        if (!isId && !startsWithNoCase(name, "path")) continue;

        const std::size_t valueEnd = text.find("</", position);
        if (valueEnd == text.npos) return;
        const std::string_view value = text.substr(position + 1, valueEnd - position - 1);
        if (isId) {
            id = value;
        } else {
            loadListedPath(value, id);
        }
        position = valueEnd;
    }
}

void InputList::loadListedPath(std::string_view path, const std::string& id) {
    if (path.empty()) {
        reportDocumentMessage(callback_, kIdWithoutPath, StatusMessage::kInformation,
                              " (" + asUtf8(id) + ")");
        addFile("Empty-path-for-document-id-" + asUtf8(id), id, {});
    } else {
        loadDirectoryDocumentsList(asUtf8(path), id, false);
    }
}

const std::shared_ptr<InputItem>& InputList::addFile(std::string_view path, const std::string& id) {
    const std::string local = localPath(path);
    return addFile(local, id, platform::fileInfo(local));
}

const std::shared_ptr<InputItem>& InputList::addFile(std::string path, const std::string& id,
                                                     const platform::FileInfo& info) {
    auto input = std::make_shared<InputItem>();
    input->kind = InputItem::Kind::File;
    input->path = std::move(path);
    input->id = id;
    input->inputNumber = nextInputNumber_++;
    input->date = info.modified;
    input->size = info.size;
    totalSize_ = std::min(totalSize_ + info.size, IDocumentProcessor::kSizeOverflow);
    return items_.emplace_back(std::move(input));
}

void InputList::addText(std::string_view text, bool raw) {
    auto input = std::make_shared<InputItem>();
    input->kind = raw ? InputItem::Kind::RawText : InputItem::Kind::Text;
    input->text = text;
    items_.push_back(std::move(input));
    totalSize_ += text.size();
}

void InputList::passOverFolder(const std::string& path) {
    const platform::FileInfo info = platform::fileInfo(localPath(path));
    if (info.kind == platform::FileKind::Folder) passedOver_ = info.id;
}

void InputList::clear() {
    items_.clear();
    totalSize_ = 0;
    nextInputNumber_ = 1;
}

}  // namespace OVEX
