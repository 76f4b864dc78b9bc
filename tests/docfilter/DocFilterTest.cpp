/*
 * Runs DocFilter on files in a temporary folder and checks its result code, text, error and
 * reported encoding. The extension decides the path: some names go to the converter, the others
 * are read as raw bytes, which the UTF-8 calls then decode. No test here prepares its thread for
 * the converter, so converter files can only fail. The fixture's text and error are reused from
 * call to call, so a check after a failure also shows that nothing stale was left in them.
 */
#include <gtest/gtest.h>

#include "common/encoding/Encodings.h"
#include "docfilter/DocFilter.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using namespace std::string_literals;

struct DocFilterTest : testing::Test {
    test::TempFolder folder;
    DocFilter filter;
    std::string text;
    std::string error;
    int used = 0;
};

TEST_F(DocFilterTest, ChoosesByTheExtensionOfTheFileName) {
    // The s suffix keeps the zero byte in the string, and \xFF is never valid UTF-8, so a raw read
    // that stopped early or decoded would show.
    const std::string content = "bytes\0\t\xFF"s;
    // Only what follows the last dot of the file name counts: "a.pdf.gz" is gz, "a.pdf." has an
    // empty extension, and the dot in "x.pdf/readme" belongs to a folder.
    for (const char* name : {"a.txt", "a.nsf", "a.pdf.gz", "a.pdf.", "x.pdf/readme"}) {
        EXPECT_EQ(filter.filterFile(folder.write(name, content), text, error), DocFilter::kReadRaw) << name;
        EXPECT_EQ(text, content);
    }
    // This thread is not prepared for the converter.
    for (const char* name : {"a.DOCX", "a.pdf", "a.htm"}) {
        EXPECT_EQ(filter.filterFile(folder.write(name, content), text, error), DocFilter::kFailed) << name;
        EXPECT_EQ(error, "");
    }
}

TEST_F(DocFilterTest, SaysWhatCannotBeReadOrWritten) {
    // A missing file is named as the reason even on an unprepared thread, where an existing .pdf
    // fails with an empty error.
    EXPECT_EQ(filter.filterFile(folder.path("none.pdf"), text, error), DocFilter::kFailed);
    EXPECT_EQ(error, "Can't open input file");
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a filter that simply
    // read these paths would hang.
    const test::Watchdog watchdog;
    // The reason is the system's, or the kind of thing that lies there in place of a file.
    std::vector<std::pair<std::string, std::string>> paths = {
        {folder.path("none.txt"), "No such file or directory"},
        {folder.path(), "it is a folder"},
        {"/dev/zero"s, "it is not a regular file"}};
    for (const test::NotAFile kind : test::kNotFiles) {
        paths.emplace_back(test::placeNotAFile(folder.path(test::describe(kind) + ".txt"s), kind),
                           "it is not a regular file");
    }
    for (const auto& [path, reason] : paths) {
        EXPECT_EQ(filter.filterFile(path, text, error), DocFilter::kFailed);
        EXPECT_EQ(error, "Could not open file: " + path + ": " + reason);
    }
    // /dev/full can be opened, but each write to it fails for lack of space, so the error must
    // come from the writing.
    EXPECT_EQ(filter.filterFileToFile(folder.write("a.txt", "text"), "/dev/full", error), DocFilter::kFailed);
    EXPECT_NE(error, "");
}

TEST_F(DocFilterTest, AFileTooLargeForMemoryFailsAlone) {
    const std::string huge = test::placeSparseFile(folder.path("huge.txt"));
    testing::internal::CaptureStderr();
    EXPECT_EQ(filter.filterFile(huge, text, error), DocFilter::kFailed);
    EXPECT_EQ(error, "Error reading file:  " + huge + ": it is too large to be read");
    EXPECT_EQ(text, "");
    EXPECT_EQ(filter.filterFileToUTF8(huge, text, error, kEncodingAuto, kEncodingWindows1252, used),
              DocFilter::kFailed);
    // Two failing calls, one line each: the error is shown once per call as well as returned.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), error + "\n" + error + "\n");
    EXPECT_EQ(filter.filterFile(folder.write("a.txt", "text"), text, error), DocFilter::kReadRaw);
    EXPECT_EQ(text, "text");
}

TEST_F(DocFilterTest, ConvertsRawBytesToUtf8) {
    // The declared or marked encoding gives way when it is not usable: koi8-r falls back to the
    // Windows-1252 passed as default, and a utf-16 declaration in UTF-8 bytes yields UTF-8. A
    // requested encoding is obeyed even when the bytes suggest another, hence "cafÃ©". Byte order
    // marks stay in the text as U+FEFF. One literal is split because "ca" after \xBF would be read
    // as more hex digits.
    const struct {
        std::string bytes;
        int requested;
        int used;
        std::string text;
    } cases[] = {
        {"caf\xE9", kEncodingAuto, kEncodingWindows1252, "café"},
        {"\xEF\xBB\xBF"
         "café",
         kEncodingAuto, kEncodingUtf8, "\uFEFFcafé"},
        {"café", kEncodingWindows1252, kEncodingWindows1252, "cafÃ©"},
        {"<meta charset=iso-8859-2>\xB3", kEncodingAuto, kEncodingLatin2, "<meta charset=iso-8859-2>ł"},
        {"<meta charset=koi8-r>\xE9", kEncodingAuto, kEncodingWindows1252, "<meta charset=koi8-r>é"},
        {"<meta charset=utf-16>é", kEncodingAuto, kEncodingUtf8, "<meta charset=utf-16>é"},
        {"\xFF\xFEx\0\xE9\0"s, kEncodingAuto, kEncodingUtf16Le, "\uFEFFxé"},
        {"\xFE\xFF\0x\0\xE9"s, kEncodingAuto, kEncodingUtf16Be, "\uFEFFxé"},
        {"\0\0\xFE\xFF\0\0\0\xE9"s, kEncodingAuto, kEncodingUcs4, "\uFEFFé"},
    };
    for (const auto& c : cases) {
        const std::string path = folder.write("in.txt", c.bytes);
        EXPECT_EQ(filter.filterFileToUTF8(path, text, error, c.requested, kEncodingWindows1252, used),
                  DocFilter::kReadRaw);
        EXPECT_EQ(used, c.used) << c.text;
        EXPECT_EQ(text, c.text);
    }
}

TEST_F(DocFilterTest, ACopyWritesFilesAfterTheOriginalHasGone) {
    // The temporary is gone at the end of this statement, so the calls below fail if the copy
    // still leaned on anything it owned.
    filter = DocFilter();
    const std::string path = folder.write("in.txt", "caf\xE9");
    EXPECT_EQ(filter.filterFileToFile(path, folder.path("raw"), error), 0);
    EXPECT_EQ(filter.filterFileToUTF8File(path, folder.path("utf8"), error, kEncodingLatin1, 0, used), 0);
    EXPECT_EQ(folder.read("raw"), "caf\xE9");
    EXPECT_EQ(folder.read("utf8"), "café");
}

}  // namespace
}  // namespace OVEX
