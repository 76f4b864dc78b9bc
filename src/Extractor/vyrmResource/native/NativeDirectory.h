#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Extractor/vyrmPrefComponent/Prefer.h"
#include "Extractor/vyrmResource/EngineOptions.h"
#include "common/files/ConfigFile.h"

namespace OVEX {

class ICallback;

/// Whether a list's lines that begin with "#" are entries or comments.
enum class HashLines { Entries, Comments };

/// The files of a native resource: finds them by name, reads each at its first use and keeps it.
/// The const operations may run on several threads at once.
class NativeDirectory {
public:
    explicit NativeDirectory(ICallback* callback) : callback_(callback) {}

    /// Lists are read again from the new place; preferences and ini files that were read stay.
    void setPaths(const std::string& resourceDir, const std::string& rootDir,
                  const std::string& preferenceFile);

    ICallback* callback() const { return callback_; }

    /// Throws CException when there is no readable file or it has a bad line; the next call tries again.
    const Prefer& preferences() const {
        if (!preferencesLoaded_.load(std::memory_order_acquire)) loadPreferences();
        return preferences_;
    }
    /// The engine options of the preferences, read as preferences() reads them.
    const EngineOptions& options() const {
        preferences();
        return options_;
    }

    /// Empty when the file is missing. Throws CException 1289, naming the file and the reason, when it
    /// is there but can't be read.
    const std::vector<std::string>& list(const std::string& name, HashLines hashLines) const;
    /// Like list(), for a large file that is wanted once and not worth keeping.
    std::vector<std::string> readList(const std::string& name, HashLines hashLines) const;

    /// Without sections when the file is missing; throws as list() does when it is there but can't be
    /// read. With `wholeLines` a line is both key and value.
    const ConfigFile& ini(const std::string& name, bool wholeLines = false) const;

private:
    void loadPreferences() const;
    std::string findPreferenceFile() const;
    /// The path of a file that is about to be read.
    std::string locate(const std::string& name) const;
    void noteFileLoaded(const std::string& path) const;

    ICallback* callback_;
    std::string resourceDir_;
    std::string rootDir_;
    std::string preferenceFile_;

    /// Guards the files kept and those announced. It is never held while the callback hears of a file or of
    /// a refused setting, since the callback may ask the resource a question, from any thread.
    mutable std::mutex mutex_;
    mutable std::atomic<bool> preferencesLoaded_ = false;
    mutable Prefer preferences_;
    mutable EngineOptions options_;
    mutable std::map<std::pair<std::string, HashLines>, std::vector<std::string>> lists_;
    mutable std::map<std::pair<std::string, bool>, ConfigFile> inis_;
    mutable std::set<std::string> reportedFiles_;
};

}  // namespace OVEX
