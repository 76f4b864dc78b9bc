#include <filesystem>
#include <limits>

#include "ProcessorFixture.h"
#include "platform/FileSystem.h"
#include "support/NotAFile.h"

namespace OVEX {
namespace {

using testing::ElementsAre;

struct Inputs : ProcessorFixture {
    /// "id:path" for each item, with the path taken from the test's folder on.
    std::vector<std::string> names() {
        std::vector<std::string> found;
        for (const auto& item : pass()) {
            std::string path = item.getPath();
            if (path.starts_with(folder.path())) path.erase(0, folder.path().size() + 1);
            found.push_back(item.getInputId() + (":" + path));
        }
        return found;
    }
};

TEST_F(Inputs, FoldersAreWalkedInOrderAndSurviveLinkLoops) {
    for (const char* name : {"d/b.txt", "d/a.md", "d/sub/c.txt"}) folder.write(name, "four");
    std::filesystem::create_directory_symlink("..", folder.path("d/sub/up"));
    EXPECT_EQ(add(folder.path("d") + "\\"), 0);
    EXPECT_THAT(names(), ElementsAre(":d/a.md", ":d/b.txt", ":d/sub/c.txt"));
    EXPECT_EQ(processor->getTotalSize(), 12U);
    EXPECT_EQ(pass().back().getInputNumber(), 3);

    EXPECT_EQ(processor->addInput((folder.path("d") + "\\*.txt").c_str(), kInputFolder, false, 0), 0);
    EXPECT_THAT(names(), ElementsAre(":d/a.md", ":d/b.txt"));
}

/// Sinks a folder under enough long-named ones to take what it holds past the path limit, with short paths
/// only, and raises it again at the end, so that the tree can be removed.
class SunkBeyondThePathLimit {
public:
    SunkBeyondThePathLimit(const std::string& parent, const std::string& name)
        : folder_(parent + "/" + name), wrapper_(parent + "/wrapper") {
        deepPath_ = folder_;
        while (deepPath_.size() <= platform::kMaxPathLength) {
            std::filesystem::create_directory(wrapper_);
            std::filesystem::rename(folder_, wrapper_ + "/" + kLongName);
            std::filesystem::rename(wrapper_, folder_);
            deepPath_ += "/" + kLongName;
            ++depth_;
        }
    }
    ~SunkBeyondThePathLimit() {
        for (; depth_ > 0; --depth_) {
            std::filesystem::rename(folder_, wrapper_);
            std::filesystem::rename(wrapper_ + "/" + kLongName, folder_);
            std::filesystem::remove(wrapper_);
        }
    }
    SunkBeyondThePathLimit(const SunkBeyondThePathLimit&) = delete;
    SunkBeyondThePathLimit& operator=(const SunkBeyondThePathLimit&) = delete;

    /// Where the folder's content now is.
    const std::string& deepPath() const { return deepPath_; }

private:
    inline static const std::string kLongName = std::string(200, 'x');

    std::string folder_;
    std::string wrapper_;
    std::string deepPath_;
    int depth_ = 0;
};

// Nothing can read such a file by its path, but it must not vanish from the count either.
TEST_F(Inputs, AFileBeyondThePathLimitIsAnInputThatThePassRefuses) {
    for (const char* name :
         {"d/a.txt", "d/b.txt", "d/sub/c.txt", "d/sub/d.txt", "d/sub/deep/e.txt", "d/sub/deep/f.txt"})
        folder.write(name, name);
    std::filesystem::create_directory(folder.path("d/sub/deep/empty"));
    const SunkBeyondThePathLimit deep(folder.path("d/sub"), "deep");
    ASSERT_GT(deep.deepPath().size() + std::string("/e.txt").size(), platform::kMaxPathLength);

    testing::internal::CaptureStdout();
    EXPECT_EQ(add(folder.path("d")), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "an empty folder is no error";
    EXPECT_THAT(texts(kPassPreprocessing), ElementsAre("", "", "", "", "!1202", "!1202"));
    EXPECT_EQ(pass().at(5).getPath(), deep.deepPath() + "/f.txt");
}

TEST_F(Inputs, WhatCannotBeLoadedAddsNothing) {
    EXPECT_EQ(processor->addInput(nullptr, kInputFolder, true, 0), -1);
    EXPECT_EQ(add(""), -1);
    EXPECT_EQ(add(folder.path("none.lst"), kInputListFile), -1);
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles) {
        const std::string list = test::placeNotAFile(folder.path(test::describe(kind)), kind);
        testing::internal::CaptureStderr();
        EXPECT_EQ(add(list, kInputListFile), -1) << test::describe(kind);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not open  file: " + list + "\n");
    }
    for (const int kind : {int{kInputNothing}, int{kInputRepository}}) EXPECT_EQ(add(folder.path(), kind), 0);
    // An unknown kind is said on standard error: standard output is the program's own.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(add(folder.path(), 9), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Unknown path type\n");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(processor->getInputCount(), 0);
}

// Like the files that cannot be read, it is warned of and counted among the skipped documents, and what
// the program prints is left alone.
TEST_F(Inputs, AFolderThatCannotBeListedIsWarnedOfAndSkipped) {
    const std::string missing = folder.path("none");
    testing::internal::CaptureStdout();
    EXPECT_EQ(add(missing + "/*.txt"), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    ASSERT_EQ(callback.messages.size(), 1U);
    EXPECT_EQ(callback.messages[0].subCode, StatusMessage::kWarning);
    EXPECT_EQ(
        callback.messages[0].text,
        "Invalid File Handle in 'int\tDocumentProcessorImp::loadDirectoryDocumentsList(const char *path, "
        "const char* id)'\nFileName:  " +
            missing);
    std::vector<bool> skipped;
    for (const auto& item : pass()) skipped.push_back(item.hasError());
    EXPECT_THAT(skipped, ElementsAre(true));
}

TEST_F(Inputs, ListFilesGivePathsIdsAndAMaximumUntilReset) {
    const std::string longName(600, 'x');
    EXPECT_EQ(add(folder.write("l", "a.txt\t17\tmore\r\n\r\n\n\tno path\n" + longName), kInputListFile, 5),
              0);
    EXPECT_THAT(names(), ElementsAre("17:a.txt", ":" + longName));
    EXPECT_EQ(processor->getMaxDocuments(), 5);
    processor->reset();
    EXPECT_EQ(processor->getMaxDocuments(), std::numeric_limits<int>::max());
}

TEST_F(Inputs, DocumentListsCarryTheirIdsOver) {
    folder.write("d/é.txt", "text");
    const std::string list = "<list><ID>1</ID><PATH>" + folder.path("d") + "</PATH><path>" +
                             folder.path("d/é.txt") + "</path><path>" + folder.path("d/\xE9.txt") +
                             "</path><id>7</id><path></path><path>open";
    add(folder.write("list.xml", list));
    EXPECT_THAT(names(),
                ElementsAre("1:d/é.txt", "1:d/é.txt", "1:d/é.txt", "7:Empty-path-for-document-id-7"));
    EXPECT_THAT(callback.texts(1292), ElementsAre("No path associated to document id (7)"));

    processor->setCallback(nullptr);
    processor->addDocumentList(list, false, false);
    EXPECT_THAT(texts(), ElementsAre("text", "text", "text", "!1202"));
}

TEST_F(Inputs, AnAddedTextIsNeverADocumentList) {
    const std::string secret = folder.write("secret.txt", "secret");
    processor->addText("<path>" + secret + "</path>");
    processor->addDocumentList("<PATH>" + secret + "</PATH>", true, false);
    processor->addDocumentList("<b>raw</b>", true, true);
    for (int round = 0; round < 2; ++round) EXPECT_THAT(texts(), ElementsAre(secret, secret, "<b>raw</b>"));
}

TEST_F(Inputs, TheTotalSizeSaturates) {
    for (const char* name : {"a", "b"}) std::filesystem::resize_file(folder.write(name, ""), 3ULL << 30);
    add(folder.path());
    EXPECT_EQ(processor->getTotalSize(), IDocumentProcessor::kSizeOverflow);
}

}  // namespace
}  // namespace OVEX
