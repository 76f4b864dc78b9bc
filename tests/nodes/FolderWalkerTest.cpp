#include <filesystem>

#include <gmock/gmock.h>

#include "common/Strings.h"
#include "nodes/dirlister/FolderWalker.h"
#include "support/TempFolder.h"

namespace OVEX::nodes {
namespace {

class FolderWalkerTest : public testing::Test {
protected:
    std::string listed(const FolderWalker& walker) const {
        std::string names = join(walker.walk(), " ");
        replaceAll(names, folder_.path() + "/", "");
        return names;
    }

    test::TempFolder folder_;
};

TEST_F(FolderWalkerTest, JudgesAFileByTheExtensionOfItsOwnName) {
    for (const char* name :
         {"z.txt", "B.PDF", "bare", "dot.", "a.txt.bak", "m.txt/inner", "m.txt/é.txt", "\xE9.txt"}) {
        folder_.write(name, "");
    }
    const std::string& root = folder_.path();
    EXPECT_EQ(listed({root, false, false, {"txt", "pdf"}}), "B.PDF z.txt");
    EXPECT_EQ(listed({root, true, false, {"txt", "pdf"}}), "B.PDF m.txt/é.txt z.txt");
    EXPECT_EQ(listed({root, true, true, {}}), "bare dot. m.txt/inner");
    EXPECT_EQ(listed({root + "\\m.txt", false, false, {"txt"}}), "m.txt/é.txt");
}

TEST_F(FolderWalkerTest, SurvivesLinkLoops) {
    folder_.write("sub/a.txt", "");
    std::filesystem::create_directory_symlink(folder_.path(), folder_.path("sub/up"));
    std::filesystem::create_symlink("nowhere", folder_.path("dangling.txt"));
    EXPECT_EQ(listed({folder_.path(), true, false, {"txt"}}), "sub/a.txt");
}

TEST_F(FolderWalkerTest, RefusesABadRoot) {
    folder_.write("\xE9/a.txt", "");
    const std::pair<std::string, FileSystemError::Reason> cases[] = {
        {"", FileSystemError::kNotFound},
        {folder_.path("missing"), FileSystemError::kNotFound},
        {folder_.path("\xE9"), FileSystemError::kNotFound},
        {folder_.write("file.txt", ""), FileSystemError::kNotAFolder},
    };
    for (const auto& [root, error] : cases) {
        const FolderWalker walker{root, false, false, {"txt"}};
        EXPECT_THAT([&] { walker.walk(); },
                    testing::Throws<FileSystemError>(testing::Field(&FileSystemError::reason, error)))
            << root;
    }
}

}  // namespace
}  // namespace OVEX::nodes
