#include "Extractor/vyrmResource/native/NativeDirectory.h"

#include <iostream>

#include "Extractor/vyrmResource/TextLinkOutput.h"
#include "common/encoding/EncodingConverter.h"
#include "common/files/Paths.h"
#include "common/files/TextFiles.h"
#include "common/messages/Messages.h"
#include "common/messages/Reporting.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr char kSource[] = "../Extractor/src/vyrmResource/VyrmNativeResource";
constexpr int kNoPreferenceFile = 1101;
constexpr int kNativeFileLoaded = 1179;
constexpr int kUnreadableFile = 1289;

// A missing file is an empty one; a file that is there but can't be read would silently change the
// results, so it stops the load.
CException unreadable(const std::string& path) {
    return engineError(kUnreadableFile, kSource,
                       ": " + utf8ToDefault(path) + ": " + platform::readFailureReason(path));
}

}  // namespace

void NativeDirectory::setPaths(const std::string& resourceDir, const std::string& rootDir,
                               const std::string& preferenceFile) {
    resourceDir_ = resourceDir;
    rootDir_ = rootDir;
    preferenceFile_ = preferenceFile;
    lists_.clear();
}

// The callback hears of files only once the lock is given up: it may wait for a thread that uses the
// directory.
void NativeDirectory::loadPreferences() const {
    std::unique_lock lock(mutex_);
    if (preferencesLoaded_) return;

    const std::string path = findPreferenceFile();
    Prefer read;
    try {
        if (!platform::pathExists(path) || read.readPreferenceFile(path) != 0) {
            lock.unlock();
            reportMessage(callback_, kNoPreferenceFile, StatusMessage::kInformation,
                          getEngineMessage(kNoPreferenceFile));
            throw engineError(kNoPreferenceFile, kSource);
        }
    } catch (const CException& error) {
        // Where no file was found, the line names the place where it was looked for last.
        const std::string& where = read.loadedFilePath().empty() ? path : read.loadedFilePath();
        std::cerr << " Error " << error.getErrorCode() << " : at line number " << read.lineRead() << " in "
                  << where << '\n';
        throw;
    }
    // The name is settled under the lock, and the callback warned of a refused one after it.
    const std::string askedTextLinkOutput = read.getTlaOutputFile();
    read.setTlaOutputFile(textLinkOutputInWorkFolder(askedTextLinkOutput, nullptr));
    preferences_ = read;
    options_ = nativeOptions(read.options());
    preferencesLoaded_ = true;
    lock.unlock();
    if (read.getTlaOutputFile() != askedTextLinkOutput)
        textLinkOutputInWorkFolder(askedTextLinkOutput, callback_);
    noteFileLoaded(path);
}

std::string NativeDirectory::findPreferenceFile() const {
    if (!preferenceFile_.empty()) {
        std::string path = findIgnoringCase(preferenceFile_);
        if (platform::pathExists(path)) return path;
    }
    return findResourceFile(rootDir_, resourceDir_, {}, {}, Prefer::kFileName);
}

// Two threads may read the same file at once; the first to finish keeps its lines.
const std::vector<std::string>& NativeDirectory::list(const std::string& name, HashLines hashLines) const {
    const std::pair key(name, hashLines);
    {
        const std::scoped_lock lock(mutex_);
        if (const auto kept = lists_.find(key); kept != lists_.end()) return kept->second;
    }
    std::vector<std::string> lines = readList(name, hashLines);
    const std::scoped_lock lock(mutex_);
    return lists_.try_emplace(key, std::move(lines)).first->second;
}

std::vector<std::string> NativeDirectory::readList(const std::string& name, HashLines hashLines) const {
    std::vector<std::string> lines;
    const std::string path = locate(name);
    if (readListFile(path, lines, hashLines == HashLines::Comments) != 0 && platform::pathExists(path)) {
        throw unreadable(path);
    }
    return lines;
}

const ConfigFile& NativeDirectory::ini(const std::string& name, bool wholeLines) const {
    const std::pair key(name, wholeLines);
    {
        const std::scoped_lock lock(mutex_);
        if (const auto kept = inis_.find(key); kept != inis_.end()) return kept->second;
    }
    const std::string path = locate(name);
    ConfigFile file;
    if (!platform::pathExists(path)) {
        file.load(path, wholeLines);  // which says on standard error that there is none
    } else if (const auto text = platform::readFile(path)) {
        file.parse(path, *text, wholeLines);
    } else {
        throw unreadable(path);
    }
    const std::scoped_lock lock(mutex_);
    return inis_.try_emplace(key, std::move(file)).first->second;
}

std::string NativeDirectory::locate(const std::string& name) const {
    std::string path = isAbsolutePath(name) ? findIgnoringCase(name)
                                            : findResourceFile(rootDir_, resourceDir_, {}, {}, name);
    noteFileLoaded(path);
    return path;
}

void NativeDirectory::noteFileLoaded(const std::string& path) const {
    if (!platform::pathExists(path)) return;
    {
        const std::scoped_lock lock(mutex_);
        if (!reportedFiles_.insert(path).second) return;
    }
    reportMessage(callback_, kNativeFileLoaded, StatusMessage::kVerbose,
                  getEngineMessage(kNativeFileLoaded) + ": " + path, "utf-8");
}

}  // namespace OVEX
