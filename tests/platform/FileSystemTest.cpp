#include <sys/stat.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/FileSystem.h"
#include "support/TempFolder.h"

namespace OVEX::platform {
namespace {

using namespace std::string_literals;

TEST(FileSystem, ListsFilesAndFoldersInOrder) {
    const test::TempFolder folder;
    for (const char* name : {"b", "a/x", "C"}) folder.write(name, "");
    std::filesystem::create_symlink("nowhere", folder.path("dangling"));
    ASSERT_EQ(::mkfifo(folder.path("pipe").c_str(), 0600), 0);

    std::vector<std::string> names;
    for (const FolderEntry& entry : listFolder(folder.path())) names.push_back(entry.name);
    EXPECT_THAT(names, testing::ElementsAre("C", "a", "b"));
}

TEST(FileSystem, FailuresAreReported) {
    const test::TempFolder folder;
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    EXPECT_EQ(readFile(folder.write("a", "text") + "\0b"s), std::nullopt);
    EXPECT_FALSE(writeFile(folder.path("missing/a"), "text"));
    EXPECT_FALSE(writeFile("/dev/full", "text"));
}

TEST(FileSystem, RemovingATreeFollowsNoLink) {
    const test::TempFolder folder;
    const std::string kept = folder.write("kept/file", "");
    folder.write("doomed/file", "");
    std::filesystem::create_symlink(folder.path("kept"), folder.path("doomed/link"));
    EXPECT_TRUE(removeTree(folder.path("doomed")));
    EXPECT_FALSE(pathExists(folder.path("doomed")));
    EXPECT_TRUE(isFile(kept));
}

}  // namespace
}  // namespace OVEX::platform
