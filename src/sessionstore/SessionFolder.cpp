/*
 * Creates and removes the folders that hold sessions' temporary data. Names combine the creation
 * time with a counter of this process, so two sessions of one second still differ; names in use,
 * by a folder or by a record in the caller's set, are passed over. Removal acts just on folders
 * that lie in the root and have the form of the names built here.
 */
#include "sessionstore/SessionFolder.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "common/files/Paths.h"
#include "common/messages/Messages.h"
#include "platform/FileSystem.h"
#include "sessionstore/SessionRecord.h"
#include "sessionstore/SessionStore.h"

namespace OVEX {
namespace {

constexpr const char* kSource = "sessionstore/src/SessionFolder";
constexpr int kMaxAttempts = 1000;

// Zero at load. Going back would hand out again the names of this process's earlier sessions.
std::atomic<unsigned> lastCounter{0};

std::string folderName(std::int64_t creationTime, unsigned counter) {
    namespace chrono = std::chrono;
    // The time is taken as UTC: 1700000000 with counter 7 gives SS_231114_221320_007. From 1000
    // on, the counter takes more than three digits.
    const chrono::sys_seconds time{chrono::seconds(creationTime)};
    const auto midnight = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date{midnight};
    const chrono::hh_mm_ss clock{time - midnight};

    char name[96];
    std::snprintf(name, sizeof name, "SS_%02d%02u%02u_%02d%02d%02d_%03u", static_cast<int>(date.year()) % 100,
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), counter);
    return name;
}

bool isFolderName(const std::string& name) {
    // The search starts at the underscore, index 2, so after "SS" just digits and underscores
    // pass, which keeps dots and separators out.
    return name.starts_with("SS_") && name.find_first_not_of("0123456789_", 2) == name.npos;
}

void logRemovalFailure(const std::string& folder, int error) {
    // The folder is examined after the failure to choose the message; the number is the one the
    // caller got from the removal.
    if (!platform::canListFolder(folder)) {
        std::fprintf(stderr, "DeleteDir: Failed open directory with error %d.\n\r", error);
    } else if (!platform::listFolder(folder).empty()) {
        std::fprintf(stderr, "DeleteDir: Failed delete file in subdirectory with error %d.\n\r", error);
    } else {
        std::fprintf(stderr, "Failed to remove directory with error %d.\n\r", error);
    }
}

}  // namespace

std::string createSessionFolder(const std::string& root, std::int64_t creationTime,
                                const std::set<std::string>& taken) {
    // EEXIST starts the loop and keeps it going, also past taken names; another error ends it at
    // once.
    int error = EEXIST;
    for (int attempt = 0; attempt < kMaxAttempts && error == EEXIST; ++attempt) {
        const std::string name = folderName(creationTime, ++lastCounter);
        if (taken.contains(name)) continue;
        std::string path = root + name;
        // A path that the record's field cannot hold is refused before a folder exists for it.
        error = path.size() > SessionRecord::Path::kWidth ? ENAMETOOLONG : platform::createNewFolder(path);
        if (error == 0) return path;
    }
    std::fprintf(stderr, "CreateDirectory: Failed with error %d.\n", error);
    throw makeError(kSessionFolderError, "SessionImpl: Failed to create temporary Storage", kSource);
}

bool removeSessionFolder(const std::string& root, const std::string& path) {
    // Another process may have spelt the same root differently.
    const bool liesInRoot =
        platform::fileInfo(std::string(getFolderName(path))).id == platform::fileInfo(root).id;
    const std::string name(getFileName(path));
    // Giving true here lets DeleteSessions() drop the record while the folder stays untouched.
    if (!liesInRoot || !isFolderName(name)) return true;

    int error = 0;
    if (platform::removeTree(root + name, &error)) return true;
    logRemovalFailure(root + name, error);
    return false;
}

}  // namespace OVEX
