/*
 * Checks listing, reading, writing and removing against real entries on disk: each test builds its
 * own temporary folder, fills it with files, links, pipes or sparse files, and compares what the
 * platform calls report. Failures are expected as return values, such as an empty list,
 * `std::nullopt`, `false` or a `ReadResult`, not as exceptions. The tests rely on Linux paths such
 * as /dev/full and /proc/self/status.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX::platform {
namespace {

using namespace std::string_literals;

TEST(FileSystem, ListsFilesAndFoldersInOrder) {
    const test::TempFolder folder;
    for (const char* name : {"b", "a/x", "C"}) folder.write(name, "");
    // Neither a link that leads nowhere nor a pipe counts as a file or folder, so five entries are
    // made and three are expected. Order goes by byte value, which puts "C" (0x43) before "a"
    // (0x61).
    std::filesystem::create_symlink("nowhere", folder.path("dangling"));
    ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), 0600), 0);

    std::vector<std::string> names;
    for (const FolderEntry& entry : listFolder(folder.path())) names.push_back(entry.name);
    EXPECT_THAT(names, testing::ElementsAre("C", "a", "b"));
}

TEST(FileSystem, ListingFollowsLinksToFilesAndFolders) {
    const test::TempFolder folder;
    folder.write("sub/file", "four");
    std::filesystem::create_symlink("sub/file", folder.path("to-file"));
    std::filesystem::create_directory_symlink("sub", folder.path("to-folder"));

    const std::vector<FolderEntry> entries = listFolder(folder.path());
    ASSERT_EQ(entries.size(), 3U);
    const FileInfo file = fileInfo(folder.path("sub/file"));
    const FileInfo sub = fileInfo(folder.path("sub"));
    EXPECT_EQ(entries[0].name, "sub");
    EXPECT_EQ(entries[0].info.id, sub.id);
    EXPECT_EQ(entries[1].name, "to-file");
    EXPECT_EQ(entries[1].info.kind, FileKind::File);
    // The size is that of the target's text, "four"; the link itself would measure 8, the length
    // of "sub/file".
    EXPECT_EQ(entries[1].info.size, 4U);
    EXPECT_EQ(entries[1].info.modified, file.modified);
    EXPECT_EQ(entries[1].info.id, file.id);
    EXPECT_EQ(entries[2].name, "to-folder");
    EXPECT_EQ(entries[2].info.kind, FileKind::Folder);
    EXPECT_EQ(entries[2].info.id, sub.id);

    EXPECT_THAT(listFolderNames(folder.path()), testing::ElementsAre("sub", "to-file", "to-folder"));
    // A folder that is missing, or a path that names a file, lists as empty, so a caller can't
    // tell either from an empty folder by the list alone.
    EXPECT_THAT(listFolder(folder.path("missing")), testing::IsEmpty());
    EXPECT_THAT(listFolderNames(folder.path("sub/file")), testing::IsEmpty());
}

TEST(FileSystem, ALargeFolderListedOnManyThreadsIsListedAsOnOne) {
    const test::TempFolder folder;
    // 7919 and 3000 share no factor, so the product modulo 3000 gives each name from 0 to 2999
    // once, out of order: 0, 1919, 838 and so on. With "sub" that makes 3001 entries; the dangling
    // link and the pipe are left out.
    for (int file = 0; file < 3000; ++file)
        folder.write(std::to_string(file * 7919 % 3000), std::string(file % 5, 'x'));
    folder.write("sub/file", "");
    std::filesystem::create_symlink("nowhere", folder.path("dangling"));
    ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), 0600), 0);

    const std::vector<FolderEntry> one = listFolder(folder.path());
    ASSERT_EQ(one.size(), 3001U);
    EXPECT_TRUE(std::ranges::is_sorted(one, {}, &FolderEntry::name));
    for (const int threads : {2, 5, 8}) {
        const std::vector<FolderEntry> many = listFolder(folder.path(), threads);
        // Must end the test on a mismatch, since the loop below indexes `many` by the size of
        // `one`.
        ASSERT_EQ(many.size(), one.size()) << threads;
        for (std::size_t index = 0; index < one.size(); ++index) {
            EXPECT_EQ(many[index].name, one[index].name) << threads;
            EXPECT_EQ(many[index].info.size, one[index].info.size) << one[index].name;
            EXPECT_EQ(many[index].info.id, one[index].info.id) << one[index].name;
            EXPECT_EQ(many[index].info.kind, one[index].info.kind) << one[index].name;
        }
    }
}

TEST(FileSystem, FailuresAreReported) {
    const test::TempFolder folder;
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    // The `s` suffix keeps the bytes after the null. A path cut at that null would name the file
    // "a", which exists, and the read would wrongly succeed.
    EXPECT_EQ(readFile(folder.write("a", "text") + "\0b"s), std::nullopt);
    EXPECT_FALSE(writeFile(folder.path("missing/a"), "text"));
    // /dev/full opens normally and fails when data is written, so this covers an error that comes
    // after a successful open.
    EXPECT_FALSE(writeFile("/dev/full", "text"));
}

TEST(FileSystem, ReadsWholeFilesWhateverSizeTheyClaim) {
    const test::TempFolder folder;
    std::string large(3 << 20, 'x');
    // Marks lie 4093 bytes apart, 3 short of 4096, so they shift against blocks of that size and a
    // lost, repeated or swapped block changes the text.
    for (std::size_t i = 0; i < large.size(); i += 4093) large[i] = static_cast<char>(i);
    EXPECT_EQ(readFile(folder.write("large", large)), large);
    EXPECT_EQ(readFile(folder.path("large"), 5000), large.substr(0, 5000));

    // The reused string starts far longer than the file, so leftover bytes would show after
    // "text".
    std::string room(1 << 20, 'r');
    EXPECT_EQ(readFileInto(room, folder.write("small", "text")), ReadResult::Read);
    EXPECT_EQ(room, "text");

    // The system's own files claim to be empty.
    const std::optional<std::string> status = readFile("/proc/self/status");
    ASSERT_TRUE(status);
    EXPECT_THAT(*status, testing::HasSubstr("Pid:"));
}

TEST(FileSystem, RefusesWhatIsNotARegularFileWithoutWaitingOnIt) {
    const test::TempFolder folder;
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles) {
        const std::string path = test::placeNotAFile(folder.path(test::describe(kind)), kind);
        // Starts filled, to prove that a refused read also empties the caller's string.
        std::string content = "room";
        EXPECT_EQ(readFileInto(content, path), ReadResult::Unreadable) << test::describe(kind);
        EXPECT_EQ(content, "");
        EXPECT_EQ(readFile(path, 10), std::nullopt) << test::describe(kind);
    }
    std::string content;
    EXPECT_EQ(readFileInto(content, folder.path()), ReadResult::Unreadable);
    EXPECT_EQ(readFileInto(content, folder.path("missing")), ReadResult::Unreadable);
}

TEST(FileSystem, AFileLargerThanTheBoundIsRefusedUnlessOnlyItsStartIsAsked) {
    const test::TempFolder folder;
    const std::string huge = test::placeSparseFile(folder.path("huge"));
    std::string content = "room";
    EXPECT_EQ(readFileInto(content, huge), ReadResult::TooLarge);
    EXPECT_EQ(content, "");
    EXPECT_EQ(readFile(huge), std::nullopt);
    // With a limit the file's full size no longer matters. Holes in a sparse file read as zero
    // bytes, hence ten nulls.
    EXPECT_EQ(readFile(huge, 10), std::string(10, '\0'));
}

TEST(FileSystem, RemovingATreeFollowsNoLink) {
    const test::TempFolder folder;
    const std::string kept = folder.write("kept/file", "");
    folder.write("doomed/file", "");
    // The link leads out of the doomed tree; a removal that descended through it would delete
    // "kept/file".
    std::filesystem::create_symlink(folder.path("kept"), folder.path("doomed/link"));
    EXPECT_TRUE(removeTree(folder.path("doomed")));
    EXPECT_FALSE(pathExists(folder.path("doomed")));
    EXPECT_TRUE(isFile(kept));
}

}  // namespace
}  // namespace OVEX::platform
