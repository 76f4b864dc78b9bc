#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Extractor/vyrmDocumentProcessor/InputItem.h"
#include "platform/FileSystem.h"

namespace OVEX {

class ICallback;

/// The inputs of a processor, in the order in which they were added, and the readers of the forms in
/// which they come. The readers give 0, or -1 after saying what went wrong.
class InputList {
public:
    static bool isDocumentList(std::string_view text);

    void setCallback(ICallback* callback) { callback_ = callback; }
    void setRootDir(std::string dir) { rootDir_ = std::move(dir); }

    /// Adds a web address, a folder with its subfolders, the files beside a "*", or one file, all under
    /// one id. With `detectList`, a file that holds a document list stands for what it lists.
    int loadDirectoryDocumentsList(std::string_view path, const std::string& id, bool detectList);
    /// Reads lines of a path and, behind a tab, an id.
    int loadListFile(std::string_view path);
    /// Reads "<id>" and "<path>" elements. An id goes with every path until the next id.
    void loadDocumentList(std::string_view text);

    /// A missing file is added too: the pass reports it.
    const std::shared_ptr<InputItem>& addFile(std::string_view path, const std::string& id);
    void addText(std::string_view text, bool raw);
    void clear();
    /// Walks of folders pass over this one, wherever they meet it, through a link too.
    void passOverFolder(const std::string& path);

    const std::vector<std::shared_ptr<InputItem>>& items() const { return items_; }
    std::uint64_t totalSize() const { return totalSize_; }

private:
    const std::shared_ptr<InputItem>& addFile(std::string path, const std::string& id,
                                              const platform::FileInfo& info);
    int loadFolder(const std::string& folder, const std::string& id, bool withSubfolders);
    int walk(const std::string& folder, const std::string& id, bool withSubfolders,
             std::set<platform::FileId>& seen);
    void loadListedPath(std::string_view path, const std::string& id);

    std::vector<std::shared_ptr<InputItem>> items_;
    std::uint64_t totalSize_ = 0;
    int nextInputNumber_ = 1;
    ICallback* callback_ = nullptr;
    std::string rootDir_ = ".";
    /// No folder has the identity of none.
    platform::FileId passedOver_{~std::uint64_t{0}, ~std::uint64_t{0}};
};

}  // namespace OVEX
