#pragma once

#include <memory>
#include <string>

namespace OVEX::platform {

/// Files that take the place of earlier ones only whole, and together. Each is written beside the file
/// that it replaces, under a name of this run's own (PATH.new-PROCESS-N), and commit() renames the parts
/// over the earlier files in the order in which they were added, holding their folders against the
/// commits of other sets, of this process or another, which take their turns. So a run that fails, a full
/// disk, a second run writing the same files at once, or a run stopped by a signal (see
/// removePartsOnInterrupt) leaves the earlier files as they were, or a later set whole: such a signal that
/// comes while commit() renames is handled after its last rename. Only what cannot be handled (SIGKILL, a
/// crash) in the instant between two renames of one commit, or a rename of the commit that fails after
/// others went through, leaves a mix. A path that names no regular file (a terminal, a pipe, /dev/null) is
/// written in place; a link there is replaced, not followed.
///
/// A set belongs to the thread that made it.
class ReplacedFiles {
public:
    ReplacedFiles();
    ReplacedFiles(const ReplacedFiles&) = delete;
    ReplacedFiles& operator=(const ReplacedFiles&) = delete;
    /// Removes the parts that were not put in place.
    ~ReplacedFiles();

    /// Adds `path` to the set and gives the path to write its new content to: the part beside it, or
    /// `path` itself where that names no regular file. The reference lives as long as the set.
    const std::string& add(const std::string& path);

    /// A new, empty folder of this set's own in `folder`, for a writer that names its files itself (the
    /// engine, in its work folder): adopt() takes them into the set. The folder goes, with the files left in
    /// it, with the set or on an interrupt. Empty when it cannot be made.
    const std::string& addScratchFolder(const std::string& folder);

    /// Adds `path` to the set with the file `made`, in the same file system, as its part. False, and
    /// nothing added, when `made` cannot be moved.
    bool adopt(const std::string& made, const std::string& path);

    /// Puts every part in place. False when a rename failed; the parts not yet renamed are then removed.
    [[nodiscard]] bool commit();

    /// Removes the parts not yet put in place; the set is then empty.
    void discard();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// From the first call until the program ends, SIGHUP, SIGINT, SIGTERM and SIGPIPE (a write to a pipe
/// whose reader has gone) first remove the part of every file of every set that is not yet put in place,
/// and then end the program as the signal would have, so that its exit status names the signal. A signal
/// that the program was started with ignored, as nohup does, stays ignored. For programs, not libraries.
/// Each shared library holds a copy of this code of its own, whose sets no handler sees: a program that
/// has a library write files gives it a scratch folder of its own set (addScratchFolder), which goes on a
/// signal with whatever is left in it.
void removePartsOnInterrupt();

}  // namespace OVEX::platform
