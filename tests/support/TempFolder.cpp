/*
 * Makes a uniquely named folder under the system's temporary one and resolves the names a test
 * gives against it. Failures to create, write or read throw, so a test can't go on with a file
 * that isn't there.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

#include "common/files/Paths.h"
#include "platform/FileSystem.h"

namespace OVEX::test {

TempFolder::TempFolder() : path_(joinPath(platform::temporaryFolder(), "ovex-XXXXXX")) {
    // mkdtemp() replaces the X's inside path_ itself, which from then on is the real name.
    if (!::mkdtemp(path_.data())) throw std::runtime_error("can't create " + path_);
}

TempFolder::~TempFolder() { platform::removeTree(path_); }

std::string TempFolder::path(std::string_view name) const { return joinPath(path_, name); }

std::vector<std::string> TempFolder::names() const { return platform::listFolderNames(path_); }

std::string TempFolder::write(std::string_view name, std::string_view content) const {
    std::string file = path(name);
    // The name may hold folders, as in "docs/sub/b.txt".
    createDirectories(getFolderName(file));
    if (!platform::writeFile(file, content)) throw std::runtime_error("can't write " + file);
    return file;
}

std::string TempFolder::read(std::string_view name) const {
    auto content = platform::readFile(path(name));
    if (!content) throw std::runtime_error("can't read " + path(name));
    return std::move(*content);
}

}  // namespace OVEX::test
