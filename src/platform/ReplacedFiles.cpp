// Files replaced only whole: parts written beside, renamed over the earlier files together.
//
// A signal may come on any thread while another adds or settles a part, so every part that is not yet in
// place is also noted in one list of the process, which the signal handler walks. The list is guarded by a
// spin lock rather than a mutex: the handler may take nothing else. A thread holds the lock only with the
// stopping signals blocked, so the handler never waits on a lock that its own thread holds; on another
// thread it waits only as long as the holder takes to change the list, which for a commit is all of its
// renames: a signal finds every part of a set pending, or none.
#include "platform/ReplacedFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace OVEX::platform {
namespace {

/// What ends a program that has not asked otherwise, from outside: a hang-up, Ctrl-C, a plain kill, and a
/// write to a pipe whose reader has gone, as in `extract … 2>&1 | head` once head has its lines.
constexpr int kStoppingSignals[] = {SIGHUP, SIGINT, SIGPIPE, SIGTERM};

/// Blocks the stopping signals on this thread while it lives.
class StoppingSignalsBlocked {
public:
    StoppingSignalsBlocked() {
        sigset_t blocked;
        sigemptyset(&blocked);
        for (const int number : kStoppingSignals) sigaddset(&blocked, number);
        pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
    }
    ~StoppingSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
    StoppingSignalsBlocked(const StoppingSignalsBlocked&) = delete;
    StoppingSignalsBlocked& operator=(const StoppingSignalsBlocked&) = delete;

private:
    sigset_t previous_;
};

std::atomic_flag partsLock = ATOMIC_FLAG_INIT;

void lockParts() {
    while (partsLock.test_and_set(std::memory_order_acquire)) {
    }
}
void unlockParts() { partsLock.clear(std::memory_order_release); }

using PendingParts = std::vector<const std::string*>;

/// The parts of every set that are not yet in place. The strings belong to the sets; a set takes its
/// parts out of the list before it lets go of them.
PendingParts& pendingParts() {
    static PendingParts parts;
    return parts;
}

/// Whether this thread holds the list: a writer that a rename of a commit calls (a test's hook) may commit
/// a set of its own, which then goes on under the same hold.
thread_local bool holdsParts = false;

/// Changes the list of pending parts where no signal handler can see it half changed.
template <class Change>
void changePending(Change change) {
    if (holdsParts) return change(pendingParts());
    const StoppingSignalsBlocked blocked;
    lockParts();
    holdsParts = true;
    // Let go of the lock even when the list cannot grow.
    const std::unique_ptr<std::atomic_flag, void (*)(std::atomic_flag*)> held{&partsLock,
                                                                              [](std::atomic_flag*) {
                                                                                  holdsParts = false;
                                                                                  unlockParts();
                                                                              }};
    change(pendingParts());
}

void notePending(const std::string* part) {
    changePending([part](PendingParts& parts) { parts.push_back(part); });
}

void forgetPending(const std::string* part) {
    changePending([part](PendingParts& parts) { std::erase(parts, part); });
}

/// Empties a scratch folder, with no call that a signal handler may not make: what a writer put there
/// are files, and a folder below it is left.
void removeFilesIn(const char* folder) {
    const int handle = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    alignas(8) char entries[4096];
    for (long size; (size = ::syscall(SYS_getdents64, handle, entries, sizeof entries)) > 0;) {
        for (long at = 0; at < size;) {
            const auto* entry = reinterpret_cast<const struct dirent64*>(entries + at);
            ::unlinkat(handle, entry->d_name, 0);  // "." and ".." are refused
            at += entry->d_reclen;
        }
    }
    ::close(handle);
}

extern "C" void removePartsAndEnd(int number) {
    lockParts();
    // In reverse, so that the files that a set made in its scratch folder go before the folder.
    const PendingParts& parts = pendingParts();
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (::unlink((*part)->c_str()) == 0 || errno != EISDIR) continue;
        removeFilesIn((*part)->c_str());
        ::rmdir((*part)->c_str());
    }
    // The lock stays taken: nothing may add a part while the program ends.
    ::signal(number, SIG_DFL);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, number);
    pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    ::raise(number);
}

/// A name for a part that no other set of this process or of another one takes at the same time.
std::string partPath(const std::string& path) {
    static std::atomic<unsigned> parts = 0;
    return path + ".new-" + std::to_string(processId()) + '-' + std::to_string(parts++);
}

/// A terminal, a pipe or a device takes what is written to it as it comes: there is nothing to replace.
/// A link is replaced by the new file, never followed.
bool isWrittenInPlace(const std::string& path) {
    struct stat status = {};
    if (::lstat(path.c_str(), &status) != 0) return false;
    return !S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode);
}

/// The folders of a commit's files, each locked against the commits of every other set, of this process
/// or another, for as long as this lives: two runs that put their sets in one folder at once rename one
/// set after the other, never interleaved. The folders are locked in the order of their identity, so that
/// sets that share several folders never wait on each other; a folder that cannot be locked is renamed
/// into all the same. The lock goes with the process, however it ends.
class FoldersLocked {
public:
    explicit FoldersLocked(const std::vector<std::string>& paths) {
        // By identity: one lock for each folder, however it is named, as a second one would wait on the
        // first.
        std::map<FileId, std::string> folders;
        for (const std::string& path : paths) {
            const std::string folder = std::filesystem::path(path).parent_path().string();
            const FileInfo info = fileInfo(folder.empty() ? "." : folder);
            if (info.kind == FileKind::Folder) folders.try_emplace(info.id, folder.empty() ? "." : folder);
        }
        for (const auto& [identity, folder] : folders) {
            // A commit inside a commit of this thread (a writer that a test's rename hook calls) goes on
            // under the outer one's lock, which it would otherwise wait on for ever.
            if (lockedHere().contains(identity)) continue;
            const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (handle < 0) continue;
            while (::flock(handle, LOCK_EX) != 0 && errno == EINTR) {
            }
            handles_.push_back(handle);
            identities_.push_back(identity);
            lockedHere().insert(identity);
        }
    }
    ~FoldersLocked() {
        for (const int handle : handles_) ::close(handle);
        for (const FileId& identity : identities_) lockedHere().erase(identity);
    }
    FoldersLocked(const FoldersLocked&) = delete;
    FoldersLocked& operator=(const FoldersLocked&) = delete;

private:
    static std::set<FileId>& lockedHere() {
        thread_local std::set<FileId> folders;
        return folders;
    }

    std::vector<int> handles_;
    std::vector<FileId> identities_;
};

}  // namespace

struct ReplacedFiles::Parts {
    struct File {
        std::string path;
        std::string part;  ///< Empty for a file written in place.
        bool pending = false;
    };

    // Deques, so that the paths that add() gave, and those in the list of pending parts, stay where they are.
    std::deque<File> files;
    std::deque<std::string> scratchFolders;

    /// Puts the part in place, or removes it; true when it was put in place. Called with the list of
    /// pending parts held. errno keeps the reason why a rename failed, for the caller's message.
    static bool settle(File& file, bool putInPlace, PendingParts& pending) {
        const bool renamed = putInPlace && renameFile(file.part, file.path);
        if (!renamed) {
            const int reason = errno;
            removeFile(file.part);
            errno = reason;
        }
        std::erase(pending, &file.part);
        file.pending = false;
        return renamed;
    }

    /// Settles every pending part: in place while `putInPlace` and no rename has failed, else removed.
    /// True when every part went in place.
    bool settleAll(bool putInPlace) {
        bool whole = putInPlace;
        // Taken before the signals are held back: a signal that comes while another set holds a folder
        // ends this run as it would elsewhere.
        std::vector<std::string> placed;
        for (const File& file : files)
            if (putInPlace && file.pending) placed.push_back(file.path);
        const FoldersLocked folders(placed);
        changePending([&](PendingParts& pending) {
            for (File& file : files) {
                // After one rename failed, the rest would make a mix of old and new files.
                if (file.pending) whole = settle(file, whole, pending);
            }
        });
        return whole;
    }
};

ReplacedFiles::ReplacedFiles() : parts_(std::make_unique<Parts>()) {}

ReplacedFiles::~ReplacedFiles() {
    discard();
    for (const std::string& folder : parts_->scratchFolders) {
        if (folder.empty()) continue;
        removeTree(folder);
        forgetPending(&folder);
    }
}

const std::string& ReplacedFiles::add(const std::string& path) {
    Parts::File& file = parts_->files.emplace_back(Parts::File{path, {}, false});
    if (isWrittenInPlace(path)) return file.path;
    file.part = partPath(path);
    // Noted before anything is written, so that a signal finds even a part that is still being made.
    notePending(&file.part);
    file.pending = true;
    return file.part;
}

const std::string& ReplacedFiles::addScratchFolder(const std::string& folder) {
    std::string& scratch = parts_->scratchFolders.emplace_back(partPath(folder + "/.scratch"));
    notePending(&scratch);
    if (createNewFolder(scratch) != 0) {
        forgetPending(&scratch);
        scratch.clear();
    }
    return scratch;
}

bool ReplacedFiles::adopt(const std::string& made, const std::string& path) {
    Parts::File& file = parts_->files.emplace_back(Parts::File{path, partPath(path), true});
    notePending(&file.part);
    if (renameFile(made, file.part)) return true;
    changePending([&file](PendingParts& pending) { Parts::settle(file, false, pending); });
    return false;
}

bool ReplacedFiles::commit() { return parts_->settleAll(true); }

void ReplacedFiles::discard() { parts_->settleAll(false); }

void removePartsOnInterrupt() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        struct sigaction handling = {};
        handling.sa_handler = removePartsAndEnd;
        sigemptyset(&handling.sa_mask);
        for (const int number : kStoppingSignals) sigaddset(&handling.sa_mask, number);
        for (const int number : kStoppingSignals) {
            struct sigaction previous = {};
            ::sigaction(number, nullptr, &previous);
            // Whoever started the program with a signal ignored, as nohup does, wants it to go on.
            if (previous.sa_handler != SIG_IGN) ::sigaction(number, &handling, nullptr);
        }
    });
}

}  // namespace OVEX::platform
