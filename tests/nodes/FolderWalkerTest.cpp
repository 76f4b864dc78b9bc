/*
 * Walks real folders with FolderWalker and checks which paths it lists, what it reports as skipped
 * and which roots it refuses. The four values that make a walker are the root, whether to enter
 * subfolders, whether to take names without an extension, and the extensions wanted.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "common/strings/Strings.h"
#include "nodes/dirlister/FolderWalker.h"
#include "support/TempFolder.h"

namespace OVEX::nodes {
namespace {

class FolderWalkerTest : public testing::Test {
protected:
    // Gives the listed paths in one line, with the temporary folder's own path cut off, so tests
    // can name files relative to it.
    std::string listed(const FolderWalker& walker) const {
        std::string names = join(walker.walk(), " ");
        replaceAll(names, folder_.path() + "/", "");
        return names;
    }

    test::TempFolder folder_;
};

TEST_F(FolderWalkerTest, JudgesAFileByTheExtensionOfItsOwnName) {
    // The folder m.txt must not lend its extension to the file "inner", and a.txt.bak counts by
    // its last extension.
    for (const char* name :
         {"z.txt", "B.PDF", "bare", "dot.", "a.txt.bak", "m.txt/inner", "m.txt/é.txt", "\xE9.txt"}) {
        folder_.write(name, "");
    }
    const std::string& root = folder_.path();
    EXPECT_EQ(listed({root, false, false, {"txt", "pdf"}}), "B.PDF z.txt");
    EXPECT_EQ(listed({root, true, false, {"txt", "pdf"}}), "B.PDF m.txt/é.txt z.txt");
    // A name that ends in a dot counts as one without an extension.
    EXPECT_EQ(listed({root, true, true, {}}), "bare dot. m.txt/inner");
    // A backslash in the root works as a separator, and the paths come out with forward slashes.
    EXPECT_EQ(listed({root + "\\m.txt", false, false, {"txt"}}), "m.txt/é.txt");
}

TEST_F(FolderWalkerTest, SurvivesLinkLoops) {
    folder_.write("sub/a.txt", "");
    // The link leads from sub back to its own parent, so following it would never end. The
    // dangling link has a wanted extension but nothing behind it, and is left out.
    std::filesystem::create_directory_symlink(folder_.path(), folder_.path("sub/up"));
    std::filesystem::create_symlink("nowhere", folder_.path("dangling.txt"));
    EXPECT_EQ(listed({folder_.path(), true, false, {"txt"}}), "sub/a.txt");
}

// No path can name the last of these folders, so each is made, and removed, from the one before.
class TooDeepFolder {
public:
    explicit TooDeepFolder(const std::string& root) {
        steps_.push_back(::open(root.c_str(), O_DIRECTORY | O_CLOEXEC));
        // Twenty names of 250 characters, each with a slash, make 5020 characters, beyond the 4096
        // that Linux allows in a path, while each name stays below the limit of 255.
        for (int depth = 0; depth < 20; ++depth) {
            ::mkdirat(steps_.back(), kStep.c_str(), 0700);
            steps_.push_back(::openat(steps_.back(), kStep.c_str(), O_DIRECTORY | O_CLOEXEC));
        }
        ::close(::openat(steps_.back(), "lost.txt", O_CREAT | O_WRONLY | O_CLOEXEC, 0600));
    }
    // A copy would close the same descriptors a second time.
    TooDeepFolder(const TooDeepFolder&) = delete;
    TooDeepFolder& operator=(const TooDeepFolder&) = delete;
    ~TooDeepFolder() {
        ::unlinkat(steps_.back(), "lost.txt", 0);
        // A folder must be empty before it can be removed, so this goes from the deepest upwards,
        // each removed through its parent's descriptor.
        for (std::size_t step = steps_.size() - 1; step > 0; --step) {
            ::close(steps_[step]);
            ::unlinkat(steps_[step - 1], kStep.c_str(), AT_REMOVEDIR);
        }
        ::close(steps_.front());
    }

    inline static const std::string kStep = std::string(250, 'd');

private:
    std::vector<int> steps_;
};

TEST_F(FolderWalkerTest, SaysWhatItPassesOver) {
    folder_.write("a.txt", "");
    folder_.write("\xE9.txt", "");
    folder_.write("\xE9.pdf", "");
    folder_.write("sub/b.txt", "");
    const TooDeepFolder deep(folder_.path("sub"));

    std::vector<std::string> skipped;
    const FolderWalker walker{folder_.path(), true, false, {"txt"}};
    // The two listed are a.txt and sub/b.txt. The chain of deep folders gives one entry among the
    // skipped, and the .pdf gives none, as its type was not asked for.
    EXPECT_EQ(walker.walk(&skipped).size(), 2);
    ASSERT_EQ(skipped.size(), 2);
    EXPECT_THAT(skipped[0], testing::StartsWith(folder_.path("sub/" + TooDeepFolder::kStep + "/")));
    EXPECT_THAT(skipped[0], testing::EndsWith(TooDeepFolder::kStep + ": the path is too long"));
    EXPECT_EQ(skipped[1], folder_.path("\\xE9.txt") + ": the name is not valid UTF-8");
}

TEST_F(FolderWalkerTest, RefusesABadRoot) {
    folder_.write("\xE9/a.txt", "");
    // The folder named by the byte E9 does exist, since write() made it, but a root that is not
    // valid UTF-8 is refused as not found.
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
