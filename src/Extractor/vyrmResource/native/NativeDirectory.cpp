#include "Extractor/vyrmResource/native/NativeDirectory.h"

#include <iostream>

#include "Extractor/vyrmResource/TextLinkOutput.h"
#include "common/Messages.h"
#include "common/Paths.h"
#include "common/Reporting.h"
#include "common/TextFiles.h"
#include "platform/FileSystem.h"

namespace OVEX {
namespace {

constexpr char kSource[] = "../Extractor/src/vyrmResource/VyrmNativeResource";
constexpr int kNoPreferenceFile = 1101;
constexpr int kNativeFileLoaded = 1179;

}  // namespace

void NativeDirectory::setPaths(const std::string& resourceDir, const std::string& rootDir,
                               const std::string& preferenceFile) {
    resourceDir_ = resourceDir;
    rootDir_ = rootDir;
    preferenceFile_ = preferenceFile;
    lists_.clear();
}

void NativeDirectory::loadPreferences() const {
    const std::scoped_lock lock(mutex_);
    if (preferencesLoaded_) return;

    const std::string path = findPreferenceFile();
    Prefer read;
    try {
        if (!platform::pathExists(path) || read.readPreferenceFile(path) != 0) {
            reportMessage(callback_, kNoPreferenceFile, StatusMessage::kInformation,
                          getEngineMessage(kNoPreferenceFile));
            throw engineError(kNoPreferenceFile, kSource);
        }
    } catch (const CException& error) {
        std::cout << " Error " << error.getErrorCode() << " : at line number " << error.getLineNumber()
                  << " in " << read.loadedFilePath() << '\n';
        throw;
    }
    read.setTlaOutputFile(textLinkOutputInWorkFolder(read.getTlaOutputFile(), callback_));
    preferences_ = read;
    preferencesLoaded_ = true;
    noteFileLoaded(path);
}

std::string NativeDirectory::findPreferenceFile() const {
    if (!preferenceFile_.empty()) {
        std::string path = findIgnoringCase(preferenceFile_);
        if (platform::pathExists(path)) return path;
    }
    return findResourceFile(rootDir_, resourceDir_, {}, {}, Prefer::kFileName);
}

const std::vector<std::string>& NativeDirectory::list(const std::string& name, HashLines hashLines) const {
    const std::scoped_lock lock(mutex_);
    const std::pair key(name, hashLines);
    const auto kept = lists_.find(key);
    return kept != lists_.end() ? kept->second : lists_.emplace(key, readList(name, hashLines)).first->second;
}

std::vector<std::string> NativeDirectory::readList(const std::string& name, HashLines hashLines) const {
    std::vector<std::string> lines;
    readListFile(locate(name), lines, hashLines == HashLines::Comments);
    return lines;
}

const ConfigFile& NativeDirectory::ini(const std::string& name, bool wholeLines) const {
    const std::scoped_lock lock(mutex_);
    const std::pair key(name, wholeLines);
    if (const auto kept = inis_.find(key); kept != inis_.end()) return kept->second;
    ConfigFile file;
    file.load(locate(name), wholeLines);
    return inis_.emplace(key, std::move(file)).first->second;
}

std::string NativeDirectory::locate(const std::string& name) const {
    std::string path = isAbsolutePath(name) ? findIgnoringCase(name)
                                            : findResourceFile(rootDir_, resourceDir_, {}, {}, name);
    noteFileLoaded(path);
    return path;
}

void NativeDirectory::noteFileLoaded(const std::string& path) const {
    const std::scoped_lock lock(mutex_);
    if (!platform::pathExists(path) || !reportedFiles_.insert(path).second) return;
    reportMessage(callback_, kNativeFileLoaded, StatusMessage::kVerbose,
                  getEngineMessage(kNativeFileLoaded) + ": " + path, "utf-8");
}

}  // namespace OVEX
