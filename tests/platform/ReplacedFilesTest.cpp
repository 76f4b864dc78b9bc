#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "platform/ReplacedFiles.h"
#include "support/TempFolder.h"

namespace OVEX::platform {
namespace {

namespace fs = std::filesystem;

TEST(ReplacedFiles, PartsTakeThePlaceOfTheEarlierFilesOnlyOnCommit) {
    const test::TempFolder folder;
    const std::string one = folder.write("one", "old one");
    const std::string two = folder.path("two");
    ReplacedFiles files;
    const std::string& onePart = files.add(one);
    const std::string& twoPart = files.add(two);
    EXPECT_THAT(onePart, testing::StartsWith(one + ".new-" + std::to_string(::getpid()) + '-'));
    EXPECT_NE(onePart, twoPart);
    ASSERT_TRUE(writeFile(onePart, "new one"));
    ASSERT_TRUE(writeFile(twoPart, "new two"));
    EXPECT_EQ(folder.read("one"), "old one");
    EXPECT_FALSE(pathExists(two));

    EXPECT_TRUE(files.commit());
    EXPECT_EQ(folder.read("one"), "new one");
    EXPECT_EQ(folder.read("two"), "new two");
    EXPECT_THAT(folder.names(), testing::ElementsAre("one", "two"));
}

TEST(ReplacedFiles, ASetThatIsNotCommittedLeavesTheEarlierFiles) {
    const test::TempFolder folder;
    folder.write("one", "old");
    {
        ReplacedFiles dropped;
        ASSERT_TRUE(writeFile(dropped.add(folder.path("one")), "new"));
        ASSERT_TRUE(writeFile(dropped.add(folder.path("two")), "new"));
    }
    ReplacedFiles discarded;
    ASSERT_TRUE(writeFile(discarded.add(folder.path("one")), "new"));
    discarded.discard();
    EXPECT_TRUE(discarded.commit());
    EXPECT_EQ(folder.read("one"), "old");
    EXPECT_THAT(folder.names(), testing::ElementsAre("one"));
}

TEST(ReplacedFiles, TwoSetsOfOneFileNeverShareAPart) {
    const test::TempFolder folder;
    const std::string path = folder.path("table");
    ReplacedFiles first;
    ReplacedFiles second;
    ASSERT_TRUE(writeFile(first.add(path), "first"));
    ASSERT_TRUE(writeFile(second.add(path), "second"));
    EXPECT_TRUE(second.commit());
    EXPECT_TRUE(first.commit());
    EXPECT_EQ(folder.read("table"), "first");
}

TEST(ReplacedFiles, AFailedRenameRemovesThePartsThatAreLeft) {
    const test::TempFolder folder;
    folder.write("three", "old three");
    ReplacedFiles files;
    for (const char* name : {"one", "two", "three"})
        ASSERT_TRUE(writeFile(files.add(folder.path(name)), "new"));
    folder.write("two/inside", "");  // a folder that is not empty takes no file's place

    EXPECT_FALSE(files.commit());
    EXPECT_EQ(folder.read("one"), "new");
    EXPECT_EQ(folder.read("three"), "old three");
    EXPECT_THAT(folder.names(), testing::ElementsAre("one", "three", "two"));
}

TEST(ReplacedFiles, WhatIsNoRegularFileIsWrittenInPlaceAndALinkIsReplaced) {
    const test::TempFolder folder;
    ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), 0600), 0);
    const std::string target = folder.write("target", "kept");
    fs::create_symlink(target, folder.path("link"));
    ReplacedFiles files;
    EXPECT_EQ(files.add("/dev/null"), "/dev/null");
    EXPECT_EQ(files.add(folder.path("pipe")), folder.path("pipe"));
    ASSERT_TRUE(writeFile(files.add(folder.path("link")), "new"));

    EXPECT_TRUE(files.commit());
    EXPECT_EQ(folder.read("target"), "kept");
    EXPECT_FALSE(fs::is_symlink(folder.path("link")));
    EXPECT_EQ(folder.read("link"), "new");
    EXPECT_THAT(folder.names(), testing::ElementsAre("link", "pipe", "target"));
}

TEST(ReplacedFiles, FilesMadeInTheScratchFolderJoinTheSetAndTheFolderGoesWithIt) {
    const test::TempFolder folder;
    folder.write("links", "old");
    {
        ReplacedFiles files;
        const std::string& scratch = files.addScratchFolder(folder.path());
        ASSERT_FALSE(scratch.empty());
        ASSERT_TRUE(writeFile(scratch + "/made", "new"));
        ASSERT_TRUE(writeFile(scratch + "/left", ""));
        EXPECT_FALSE(files.adopt(scratch + "/missing", folder.path("other")));
        EXPECT_TRUE(files.adopt(scratch + "/made", folder.path("links")));
        EXPECT_EQ(folder.read("links"), "old");
        EXPECT_TRUE(files.commit());
    }
    EXPECT_EQ(folder.read("links"), "new");
    EXPECT_THAT(folder.names(), testing::ElementsAre("links"));
}

/// Whether process `id` waits for the lock of a whole file or folder, which /proc/locks marks with "->".
bool waitsForAFolderLock(pid_t id) {
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("-> FLOCK") != std::string::npos &&
            line.find(' ' + std::to_string(id) + ' ') != std::string::npos)
            return true;
    return false;
}

// Two runs that put their sets in one folder at once rename one set after the other: while another commit
// holds the folder, a commit waits and renames nothing, so their renames never interleave.
TEST(ReplacedFiles, ACommitWaitsWhileAnotherPutsItsSetInTheSameFolder) {
    const test::TempFolder folder;
    folder.write("one", "old");
    const int held = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);  // as another run's commit holds it
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(held);  // the lock stays with the test's descriptor alone
        ReplacedFiles files;
        const bool written = writeFile(files.add(folder.path("one")), "new") &&
                             writeFile(files.add(folder.path("two")), "new");
        _exit(written && files.commit() ? 0 : 1);
    }
    // The child comes to wait for the folder, or, where nothing holds it back, puts its set in place.
    int status = 0;
    bool ended = false;
    while (!(ended = ::waitpid(child, &status, WNOHANG) == child) && !waitsForAFolderLock(child))
        std::this_thread::yield();
    EXPECT_FALSE(ended);
    EXPECT_EQ(folder.read("one"), "old");
    ::close(held);
    if (!ended) ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(folder.read("two"), "new");
}

/// A child that writes one part of a set and stops there, with `ignored` ignored from its start, until
/// the test has signalled it: the part is known to exist when the signal comes.
struct HeldChild {
    pid_t pid = -1;
    int held = -1;  ///< The child waits for this pipe to close.

    HeldChild(const std::string& path, int ignored) {
        int ready[2];
        int hold[2];
        if (::pipe(ready) != 0 || ::pipe(hold) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(hold[1]);
            if (ignored != 0) std::signal(ignored, SIG_IGN);
            removePartsOnInterrupt();
            ReplacedFiles files;
            // A writer that names its file itself is still at work in the scratch folder.
            const std::string& scratch = files.addScratchFolder(fs::path(path).parent_path().string());
            const bool written = writeFile(files.add(path), "new") && writeFile(scratch + "/made", "half");
            char byte = written ? 'w' : 'f';
            (void)!::write(ready[1], &byte, 1);
            (void)!::read(hold[0], &byte, 1);
            _exit(files.commit() ? 0 : 1);
        }
        char byte = 0;
        if (::read(ready[0], &byte, 1) != 1 || byte != 'w') pid = -1;
        held = hold[1];
        for (const int end : {ready[0], ready[1], hold[0]}) ::close(end);
    }

    /// The child's status once it is let go.
    int release() {
        ::close(held);
        int status = 0;
        ::waitpid(pid, &status, 0);
        return status;
    }
};

TEST(ReplacedFiles, AnInterruptRemovesThePartsAndEndsTheProgramAsTheSignalWould) {
    for (const int number : {SIGHUP, SIGINT, SIGPIPE, SIGTERM}) {
        const test::TempFolder folder;
        folder.write("results", "old");
        HeldChild child(folder.path("results"), 0);
        ASSERT_GT(child.pid, 0);
        EXPECT_EQ(folder.names().size(), 3U);
        ::kill(child.pid, number);
        const int status = child.release();
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == number) << number;
        EXPECT_EQ(folder.read("results"), "old");
        EXPECT_THAT(folder.names(), testing::ElementsAre("results")) << number;
    }
}

TEST(ReplacedFiles, ASignalIgnoredFromTheStartStaysIgnored) {
    const test::TempFolder folder;
    HeldChild child(folder.path("results"), SIGHUP);
    ASSERT_GT(child.pid, 0);
    ::kill(child.pid, SIGHUP);
    const int status = child.release();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(folder.read("results"), "new");
}

}  // namespace
}  // namespace OVEX::platform
