/*
 * Checks the readers for ini files, list files and whole texts, and the helpers for paths, on
 * files written into a temporary folder. Every test that touches the disk makes its own folder, so
 * file names can repeat. A folder, pipe or device in place of a file is reported by -1 or false,
 * not by an exception. ConfigFile and readTextFile also write a message to stderr, which some
 * tests capture and compare.
 */
#include <gmock/gmock.h>

#include "common/files/ConfigFile.h"
#include "common/files/Paths.h"
#include "common/files/TextFiles.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using testing::ElementsAre;

TEST(ConfigFile, ReadsSectionsAndKeepsFirstValues) {
    const test::TempFolder folder;
    ConfigFile file;
    ASSERT_EQ(file.load(folder.write("a.ini",
                                     "a = 12abc\r\n; no=1\n[set 0] rest\nb=x=y\nb=z\n bare \n"
                                     "[se]\nk=1\n[sets]\n[se]\nk=2")),
              0);
    // Keys before the first section belong to "general", and the number is read up to the first
    // character that is no digit.
    EXPECT_EQ(file.getInt("general", "a"), 12);
    // A line that starts with ";" is a comment, and a missing key gives -1.
    EXPECT_EQ(file.getInt("general", "; no"), -1);
    // Only the first "=" divides the line, and the later b=z does not replace the value.
    EXPECT_STREQ(file.getString("set 0", "b"), "x=y");
    EXPECT_STREQ(file.getString("set 0", "bare"), "");
    EXPECT_STREQ(file.getString("se", "k"), "1");
    EXPECT_EQ(file.getString("set", "b"), nullptr);
    // Sections are found here by the beginning of their name: "set" finds "set 0" and "sets", and
    // "se" finds these and both [se] sections. getString needs the exact name and, for a repeated
    // one, reads the first section.
    EXPECT_EQ(file.sectionsNamed("set").size(), 2);
    EXPECT_EQ(file.sectionsNamed("se").size(), 4);
}

TEST(ConfigFile, AByteOrderMarkIsNoPartOfTheFirstLine) {
    const test::TempFolder folder;
    for (const bool raw : {false, true}) {
        ConfigFile file;
        // If the mark stayed on the line, "[s]" would not be taken for a section and k would end
        // up in "general".
        ASSERT_EQ(file.load(folder.write("a.ini", "\xEF\xBB\xBF[s]\nk\n"), raw), 0);
        EXPECT_NE(file.getString("s", "k"), nullptr) << raw;
        EXPECT_EQ(file.getString("general", "k"), nullptr) << raw;
    }
}

TEST(ConfigFile, RawLinesAreKeyAndValue) {
    const test::TempFolder folder;
    ConfigFile file;
    file.load(folder.write("a.ini", " x = y\r\n"), true);
    // In raw mode the whole line is both key and value, with its blanks and "=". Only the line end
    // is dropped.
    EXPECT_STREQ(file.getString("general", " x = y"), " x = y");
}

TEST(ConfigFile, ReportsTheLineOfAnError) {
    const test::TempFolder folder;
    const std::string path = folder.write("a.ini", "[s]\nk=1\n\n[]\n[t]\n");
    ConfigFile file;
    testing::internal::CaptureStderr();
    EXPECT_EQ(file.load(path), -1);
    EXPECT_EQ(file.load(folder.path()), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              path + ": syntax error line 4\n" + folder.path() + ": syntax error line 0\n");
    // What was read before the error stays, and the failed load of the folder does not clear it
    // either.
    EXPECT_EQ(file.getInt("s", "k"), 1);
}

TEST(ListFiles, KeepLongLinesWhole) {
    const test::TempFolder folder;
    const std::string longLine(3000, 'x');
    const std::string path = folder.write("list.txt", "a \r\n\r\n#b\n \n" + longLine);
    std::vector<std::string> entries;
    EXPECT_EQ(readListFile(path, entries, false), 0);
    // Without the flag only empty lines are dropped. With it, entries are trimmed, and comments
    // and blank lines go as well.
    EXPECT_THAT(entries, ElementsAre("a ", "#b", " ", longLine));
    EXPECT_THAT(readLinesToArray(path, true), ElementsAre("a", longLine));
    EXPECT_EQ(readListFile(folder.path(), entries, false), -1);
    EXPECT_EQ(readListFile(folder.path("missing"), entries, false), -1);
}

TEST(TextFiles, AppendUpToTheLimit) {
    const test::TempFolder folder;
    std::string text = ">";
    // The limit counts the bytes read, not the ">" already there: four of six are appended. A
    // failed read leaves the text alone.
    EXPECT_TRUE(readTextFile(folder.write("a", "abcdef"), text, 4));
    EXPECT_FALSE(readTextFile(folder.path(), text));
    EXPECT_EQ(text, ">abcd");
}

TEST(TextFiles, APipeOrADeviceIsAnUnreadableFile) {
    const test::TempFolder folder;
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles) {
        const std::string path = test::placeNotAFile(folder.path(test::describe(kind)), kind);
        std::vector<std::string> entries;
        EXPECT_EQ(readListFile(path, entries, false), -1) << test::describe(kind);
        EXPECT_THAT(readLinesToArray(path, false), testing::IsEmpty());
        std::string text;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(readTextFile(path, text, 4));
        ConfigFile file;
        EXPECT_EQ(file.load(path), -1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Could not open file: " + path + "\n" + path + ": syntax error line 0\n");
        EXPECT_EQ(file.getString("general", "k"), nullptr);
    }
}

TEST(Paths, TheExtensionComesFromTheFileName) {
    // Either kind of slash ends the folder part, so a dot in a folder name does not count. A
    // closing dot starts no extension: "a.b." gives "b.".
    const std::pair<const char*, const char*> cases[] = {
        {"a.tar.gz", "gz"},     {".profile", "profile"}, {"a.", ""}, {"a.b.", "b."}, {"", ""},
        {"dir.old/readme", ""}, {"dir.old\\readme", ""}};
    for (const auto& [path, extension] : cases) EXPECT_EQ(getFileExtension(path), extension) << path;
}

TEST(Paths, AbsolutePathsOfBothKindsAreKnown) {
    for (const char* path : {"/x", "\\\\share\\x", "C:\\x"}) EXPECT_TRUE(isAbsolutePath(path)) << path;
    // A drive needs a backslash after its colon to count as absolute.
    for (const char* path : {"", "C", "C:/x", "x\\y"}) EXPECT_FALSE(isAbsolutePath(path)) << path;
}

TEST(Paths, ResourceFilesAreFoundInOrderAndInAnyCase) {
    const test::TempFolder folder;
    const auto find = [&] {
        return findResourceFile(folder.path("root"), folder.path("alt"), "fr\\", "res/", "a.txt");
    };
    // With no file anywhere the last place searched is returned, so the result need not exist.
    EXPECT_EQ(find(), folder.path("alt/res/a.txt"));
    // Each file written here ranks above those before it: root comes before alt, in each the
    // language folder comes first, and the exact spelling beats another case. This needs a file
    // system that tells case apart.
    for (const char* name :
         {"alt/fr/res/a.txt", "root/RES/A.txt", "root/fr/res/A.TXT", "root/fr/res/a.txt"}) {
        const std::string path = folder.write(name, "");
        EXPECT_EQ(find(), path);
    }
}

TEST(Paths, AFileInTheWayFailsFolderCreation) {
    const test::TempFolder folder;
    EXPECT_EQ(createDirectories(folder.path("a\\b/")), 0);
    EXPECT_EQ(createDirectories(folder.write("a/b/file", "")), -1);
}

}  // namespace
}  // namespace OVEX
