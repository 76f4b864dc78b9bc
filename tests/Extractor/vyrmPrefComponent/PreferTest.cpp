/*
 * Checks the engine's options as they pass between setters, the command line and the preference
 * file. The file is positional: an option is known by its line number, so most cases name a line
 * and look at the same line of a plain values file. The fixture writes a file from its own
 * defaults, spoils or shortens it, and reads it into a fresh store. Failures are told apart by
 * their error codes. The later tests check that a failed write leaves the earlier file as it was
 * and that switches reach the right option.
 */
#include <functional>

#include <gmock/gmock.h>

#include "Extractor/vyrmPrefComponent/Prefer.h"
#include "common/files/TextFiles.h"
#include "common/strings/Strings.h"
#include "platform/FileSystem.h"
#include "support/ErrorCode.h"
#include "support/NotAFile.h"
#include "support/RenameHook.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using Lines = std::vector<std::string>;
using test::errorCodeOf;
using testing::ElementsAre;
using testing::StartsWith;

// The helpers leave values.txt and commented.txt in the folder, which matters to the tests that
// compare its listing.
class Preferences : public testing::Test {
protected:
    Preferences() { prefer.setDefaults(); }

    Lines linesOf(const std::string& name) const {
        const std::string content = folder.read(name);
        const auto lines = splitLines(content);
        return {lines.begin(), lines.end()};
    }

    /// Every option, those without a getter too. Line n is element n - 1.
    Lines valuesOf(const Prefer& store) const {
        store.writeValuesFile(folder.path("values.txt"));
        return linesOf("values.txt");
    }

    Lines commentedLines() const {
        prefer.writeCommentedFile(folder.path("commented.txt"));
        return linesOf("commented.txt");
    }

    // Uses one name for every call, so a new file replaces the one before it; a test that needs
    // the old content must read it first. Lines end in CR LF, the last one too.
    std::string write(const Lines& lines) const {
        return folder.write("vyrmpref.txt", join(lines, "\r\n") + "\r\n");
    }

    Prefer read(const std::string& path) const {
        Prefer store;
        store.loadFile(path);
        return store;
    }

    // Lines count from 1, as in the error reports. The other lines carry the current values of
    // prefer, so only the replaced one can be at fault, and at() throws if the line does not
    // exist.
    std::string fileWith(std::size_t lineNumber, const std::string& text) const {
        Lines lines = commentedLines();
        lines.at(lineNumber - 1) = text;
        return write(lines);
    }

    std::string fileOfLength(std::size_t count) const {
        Lines lines = commentedLines();
        lines.resize(count);
        return write(lines);
    }

    // Splits at blanks, so an argument cannot contain one. The argument pointers refer to words
    // and die with this call. Options add up over several calls, as nothing is reset here.
    void parse(const std::string& commandLine, const char* program = "engine") {
        const Lines words = splitString(commandLine, " ");
        std::vector<const char*> argv{program};
        for (const std::string& word : words) argv.push_back(word.c_str());
        prefer.parseCommandLine(static_cast<int>(argv.size()), argv.data());
    }

    test::TempFolder folder;
    Prefer prefer;
};

TEST_F(Preferences, CheckedSettersRefuseAndChangeNothing) {
    // The valid numbers have gaps: 7 and 9 are refused although 12 is accepted below.
    for (const int language : {-1, 7, 9, 13})
        EXPECT_EQ(errorCodeOf([&] { prefer.setLanguage(language); }), 1141);
    EXPECT_EQ(errorCodeOf([&] { prefer.setTextualUnity(2); }), 1144);
    EXPECT_EQ(errorCodeOf([&] { prefer.setDocumentType(-1); }), 1145);
    EXPECT_EQ(errorCodeOf([&] { prefer.setExtractionPatterns(2); }), 1161);
    // A refused value must not mark the store as modified either.
    EXPECT_FALSE(prefer.isModified());
    prefer.setLanguage(12);
    EXPECT_EQ(prefer.getLanguage(), kJapanese);
}

TEST_F(Preferences, OnlyRealChangesCountAsModifications) {
    // These values equal the defaults, and setting an option to what it already holds is no
    // change.
    prefer.setMemoryMb(150);
    prefer.setTlaIniFile("ptnmatcher.ini");
    prefer.setCharCodesStop(false);
    prefer.setListCharCodesStop("a0");
    prefer.setLoadTrace(true);
    parse("-japoutput full -japkeyrank 1");
    EXPECT_FALSE(prefer.isModified());
    // The default is "auto". The setter compares letter by letter, so another case counts as a
    // change.
    prefer.setTextEncoding("AUTO");
    EXPECT_TRUE(prefer.isModified());
}

TEST_F(Preferences, OutputModeSelectsBits) {
    // A name selects a fixed set of bits, and its case matters: "MINE" selects none. Otherwise the
    // digits are read from the left, the first for bit 0, so in the last case only the leading 1
    // counts and the four ones at its end lie beyond the bits in use.
    const std::pair<const char*, unsigned long> cases[] = {
        {"mine", 0b111111}, {"pelk2", 0b111010011},   {"pelk3", 0b11000010011}, {"xml", 0b1111000000000},
        {"MINE", 0},        {"10000000000001111", 1},
    };
    for (const auto& [mode, bits] : cases) {
        prefer.setOutputMode(mode);
        EXPECT_EQ(prefer.outputMask().to_ulong(), bits) << mode;
    }
}

TEST_F(Preferences, WritersLayOutTheirLines) {
    const Lines commented = commentedLines();
    // The number of lines is part of the format, since readers find an option by its line.
    ASSERT_EQ(commented.size(), 59U);
    EXPECT_EQ(commented[0], "           DOCUMENT");
    EXPECT_EQ(commented[3], " 300            | Maximum number of characters per extract [800]");
    EXPECT_EQ(commented[23], " auto           | Text Encoding [auto]");
    EXPECT_EQ(commented[34], " 0              | ");
    // The values file keeps the section titles, so that its line numbers match those of the
    // commented file.
    EXPECT_EQ(valuesOf(prefer)[7], "         ENVIRONMENT");
    EXPECT_EQ(valuesOf(prefer)[8], "ara");
}

TEST_F(Preferences, WhatIsWrittenReadsBackTheSame) {
    // Chosen to strain the layout: a bar inside a file name, and below it a path with a blank that
    // is far wider than the value column.
    parse("-lang 4 -enc UTF-8 -fuzzy -japsyno a|b.txt -ptnoutput x -invalidChars a0,ad -dbcache 7");
    prefer.setTlaIniFile("rules/" + std::string(300, 'n') + " two.ini");
    prefer.setTlaOutputFile("links|");
    const Lines expected = valuesOf(prefer);

    EXPECT_EQ(valuesOf(read(write(expected))), expected);
    EXPECT_EQ(valuesOf(read(write(commentedLines()))), expected);
    // Both layouts must also survive a load and a save, not only a direct read.
    for (const Lines& old : {expected, commentedLines()}) {
        read(write(old)).saveFile(folder.path("saved.txt"));
        EXPECT_EQ(valuesOf(read(folder.path("saved.txt"))), expected);
    }
    EXPECT_EQ(read(write(expected)).getTlaIniFile(), prefer.getTlaIniFile());
}

// A writer checks the values before it touches the file. Line breaks and blanks at either end
// would be lost on reading. An output mode is read only up to its first blank, so "mine now" would
// come back as "mine", while a path may hold blanks.
TEST_F(Preferences, WritersRefuseAValueThatWouldNotReadBackTheSame) {
    using Setter = void (Prefer::*)(const std::string&);
    const std::pair<Setter, const char*> cases[] = {
        {&Prefer::setTlaIniFile, "rules\n.ini"},   {&Prefer::setLanguageWeaverHostname, "host\r"},
        {&Prefer::setTlaOutputFile, " links.txt"}, {&Prefer::setLanguageWeaverSourceLanguage, "ara\t"},
        {&Prefer::setOutputMode, "mine now"},      {&Prefer::setTlaOutputMode, "ab|c"},
        {&Prefer::setListCharCodesStop, "|a0"},
    };
    const std::function<void(Prefer&, const std::string&)> writers[] = {
        [](Prefer& store, const std::string& path) { store.writeCommentedFile(path); },
        [](Prefer& store, const std::string& path) { store.writeValuesFile(path); },
        [](Prefer& store, const std::string& path) { store.saveFile(path); },
    };
    const std::string path = write(commentedLines());
    const std::string good = folder.read("vyrmpref.txt");
    // Counted after the helpers have left their own files, so a difference means that a refused
    // write left something behind.
    const auto files = platform::listFolder(folder.path()).size();
    for (const auto& [setter, value] : cases) {
        for (const auto& writeTo : writers) {
            // A fresh store for each writer, so that it carries just the one bad value. Reading it
            // from the same path would also fail if an earlier writer had damaged the file.
            Prefer store = read(path);
            (store.*setter)(value);
            EXPECT_EQ(errorCodeOf([&] { writeTo(store, path); }), 1139) << value;
        }
    }
    EXPECT_EQ(folder.read("vyrmpref.txt"), good);
    EXPECT_EQ(platform::listFolder(folder.path()).size(), files);
}

TEST_F(Preferences, BadLinesThrowTheirCodes) {
    const std::tuple<int, const char*, int> cases[] = {
        {2, " | language", 1139}, {2, "-1", 1139},     {2, "7", 1141},      {3, "0", 1142},
        {5, "2", 1144},           {9, "   | x", 1140}, {19, "2", 1155},     {19, "-2", 1155},
        {24, "   | x", 1140},     {28, "5", 1159},     {34, "", 1140},      {37, "-2", 1165},
        {47, " | host", 1170},    {49, "8", 1172},     {54, "10000", 1176}, {55, "99999999999999", 1177},
    };
    for (const auto& [line, text, code] : cases) {
        const std::string path = fileWith(line, text);
        Prefer store;
        EXPECT_EQ(errorCodeOf([&] { store.readPreferenceFile(path); }), code) << line << ": " << text;
        // Reading stops at the faulty line, so lineRead() can tell the user where it is.
        EXPECT_EQ(store.lineRead(), line) << text;
    }
}

TEST_F(Preferences, LinesAreReadLeniently) {
    const std::tuple<int, const char*, const char*> cases[] = {
        {3, "\t+12 chars", "12"},
        {23, "5", "1"},
        {24, "utf-8| x", "utf-8"},
        {34, " mine now | a|b", "mine"},
        {43, " a/b c.ini\t| x", "a/b c.ini"},
        {36, "4", "4"},
        {35, "none", "0"},
        {57, " | x", ""},
    };
    for (const auto& [line, text, value] : cases) {
        EXPECT_EQ(valuesOf(read(fileWith(line, text)))[line - 1], value) << line << ": " << text;
    }
}

TEST_F(Preferences, FileMayEndEarly) {
    prefer.setLanguageWeaverPort(80);
    prefer.setMaxWordLength(40);

    // Ends before the translation options, so the port falls back to 9999 although prefer holds
    // 80.
    const Prefer beforeTranslation = read(fileOfLength(45));
    EXPECT_EQ(beforeTranslation.getLanguageWeaverHostname(), "localhost");
    EXPECT_EQ(beforeTranslation.getLanguageWeaverPort(), 9999);
    EXPECT_EQ(beforeTranslation.getLinkType(), 0);

    for (const Prefer& store : {read(fileOfLength(52)), read(fileWith(53, ""))}) {
        EXPECT_EQ(store.getLanguageWeaverPort(), 80);
        EXPECT_EQ(store.getMaxWordLength(), 25);
        EXPECT_FALSE(store.isCharCodesStop());
        EXPECT_EQ(store.getDbCacheSize(), 50000);
    }
    // What the file does not reach takes the defaults, texts as well as numbers.
    const Prefer threeLines = read(fileOfLength(3));
    EXPECT_EQ(threeLines.getMaxCharPerExtract(), 300);
    EXPECT_EQ(threeLines.getTlaIniFile(), "ptnmatcher.ini");
    EXPECT_EQ(threeLines.getTlaOutputFile(), "ptnmatcher.txt");
    EXPECT_EQ(threeLines.getOutputMode(), "pelk3");
    EXPECT_EQ(threeLines.getLanguageWeaverTargetLanguage(), "eng");
}

TEST_F(Preferences, SavingKeepsTheOldCommentsAndSections) {
    // A comment of the user's own, which saving must carry over.
    const std::string path = fileWith(36, "4 | mine");
    Prefer store = read(path);
    store.setMemoryMb(64);
    store.saveFile(path);
    const Lines saved = linesOf("vyrmpref.txt");
    EXPECT_EQ(saved[8], "              ara  | LW 3-letters source language code");
    // The comment stays although the value is written as 0 and not as the 4 that was read.
    EXPECT_EQ(saved[35], "     0        | mine");
    EXPECT_THAT(saved[37], StartsWith("    64        | Memory"));

    // Pairs of lines before and after saving. The result ends where a section ends, at 45, 52 or
    // 59 lines: a file of 48 lines is cut back to 45, one of 49 is filled up to 52, and one of 10
    // becomes whole. The first pair is spelled out to give the list its element type.
    for (const auto& [before, after] :
         {std::pair(45U, 45U), {48, 45}, {49, 52}, {53, 52}, {54, 59}, {10, 59}}) {
        store.loadFile(fileOfLength(before));
        store.saveFile(path);
        EXPECT_EQ(linesOf("vyrmpref.txt").size(), after) << before;
    }
}

TEST_F(Preferences, SavingWithoutAnOldFileWritesAWholeOne) {
    prefer.setMemoryMb(64);
    prefer.saveFile(folder.path("new.txt"));
    EXPECT_EQ(valuesOf(read(folder.path("new.txt"))), valuesOf(prefer));
}

TEST_F(Preferences, FileFailuresAreReported) {
    const std::string nowhere = folder.path("missing/vyrmpref.txt");
    // A missing file has a code of its own, apart from 1137 for a path that exists but cannot be
    // read as a file.
    EXPECT_EQ(errorCodeOf([&] { prefer.loadFile(nowhere); }), 1136);
    EXPECT_EQ(errorCodeOf([&] { prefer.loadFile(folder.path()); }), 1137);
    // Lives until the end of the test, because opening something that is not a regular file, such
    // as a named pipe, can block.
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles) {
        const std::string path = test::placeNotAFile(folder.path(test::describe(kind)), kind);
        EXPECT_EQ(errorCodeOf([&] { prefer.loadFile(path); }), 1137) << test::describe(kind);
        // The lower-level reader reports the same failure by its result and does not throw.
        EXPECT_EQ(prefer.readPreferenceFile(path), -1);
    }
    EXPECT_EQ(errorCodeOf([&] { prefer.writeCommentedFile(nowhere); }), 1137);
    EXPECT_EQ(errorCodeOf([&] { prefer.writeValuesFile(nowhere); }), 1137);
    EXPECT_EQ(errorCodeOf([&] { prefer.saveFile(nowhere); }), 1137);

    const std::string good = folder.write("good.txt", "kept");
    prefer.setMaxWordLength(0);
    EXPECT_EQ(errorCodeOf([&] { prefer.writeValuesFile(good); }), 1177);
    EXPECT_EQ(folder.read("good.txt"), "kept");
}

TEST_F(Preferences, TwoWritersAtOnceEachPutTheirWholeFileInPlace) {
    const std::string path = folder.path(Prefer::kFileName);
    Prefer second;
    second.setDefaults();
    second.setMemoryMb(32);
    prefer.setMemoryMb(64);
    // The second writes its file whole while the first is about to put its own in place.
    const test::RenameHook meeting(Prefer::kFileName, [&] {
        second.writeCommentedFile(path);
        return true;
    });
    // The first writer must not notice that the target was replaced in the meantime.
    EXPECT_NO_THROW(prefer.writeCommentedFile(path));
    ASSERT_TRUE(meeting.met());
    // The writer that renames last wins, with its whole file.
    EXPECT_EQ(read(path).getMemoryMb(), 64);
    // No temporary file of either writer may remain. This holds only because no helper that writes
    // a file of its own ran before.
    EXPECT_THAT(folder.names(), ElementsAre(Prefer::kFileName));
}

TEST_F(Preferences, AWriterThatFailsToPutItsFileInPlaceLeavesTheEarlierOne) {
    const std::string path = write(commentedLines());
    const std::string earlier = folder.read(Prefer::kFileName);
    const std::vector<std::string> files = folder.names();
    prefer.setMemoryMb(64);
    // A hook that returns false makes the step of putting the file in place fail, after the new
    // content has been written elsewhere.
    const test::RenameHook full(Prefer::kFileName, [] { return false; });
    EXPECT_EQ(errorCodeOf([&] { prefer.saveFile(path); }), 1137);
    ASSERT_TRUE(full.met());
    EXPECT_EQ(folder.read(Prefer::kFileName), earlier);
    EXPECT_EQ(folder.names(), files);
}

TEST_F(Preferences, DirectoryNeedNotHoldAFile) {
    // Unlike loadFile, this accepts a folder without a preference file and leaves the options as
    // they are.
    prefer.loadFromDirectory(folder.path());
    EXPECT_FALSE(prefer.isModified());
    fileWith(2, "5");
    prefer.loadFromDirectory(folder.path());
    EXPECT_EQ(prefer.getLanguage(), kSpanish);
}

TEST_F(Preferences, SwitchesSetTheirOptions) {
    // line counts from 1 in the values file, and kept lists the arguments that the parser leaves
    // for its caller.
    struct Case {
        const char* commandLine;
        std::size_t line;
        const char* value;
        Lines kept{};
    };
    // The last switch wins, and letter case does not matter. A word after a switch is taken only
    // if it suits: "no" turns -nouppercase round, but "in.txt" is kept as an argument. -permutlvl
    // without its number is itself kept and the option stays at 2.
    const Case cases[] = {
        {"-lang=4", 2, "4"},
        {"-paragraph", 5, "0"},
        {"-struc 2", 6, "2"},
        {"-nouppercase", 19, "0"},
        {"-nouppercase -nouppercase no", 19, "1"},
        {"-nouppercase -uppercase in.txt", 19, "1", {"in.txt"}},
        {"-encoding utf-8", 24, "utf-8"},
        {"-enc utf-8 -enc Automatic", 24, "auto"},
        {"-dyna", 30, "1"},
        {"-m300", 38, "300"},
        {"-m", 38, "150"},
        {"-minext", 38, "0"},
        {"-permutlvl", 37, "2", {"-permutlvl"}},
        {"-ptnmatcher", 42, "1"},
        {"-ptnmatcher rules.ini", 43, "rules.ini"},
        {"-ptnmatcher yes", 43, "ptnmatcher.ini"},
        {"-outputdir out -MAXWORDLENGTH 9 x", 55, "9", {"x"}},
        {"-loadpolicy 2", 58, "2"},
    };
    for (const Case& c : cases) {
        // Without this, options set by the previous case would show in the next one.
        prefer.setDefaults();
        parse(c.commandLine);
        EXPECT_EQ(valuesOf(prefer)[c.line - 1], c.value) << c.commandLine;
        EXPECT_EQ(prefer.keptArguments(), c.kept) << c.commandLine;
    }
    EXPECT_EQ(errorCodeOf([&] { parse("-transacc 9"); }), 1172);
}

TEST_F(Preferences, GermanFilteringSwitchNeedsItsCompanion) {
    prefer.setGermanFiltering(false);
    // Alone, -a changes nothing and is handed back. Together with -p it is used up and turns the
    // filtering on, while -p is still handed back.
    parse("-a");
    EXPECT_FALSE(prefer.isGermanFiltering());
    EXPECT_THAT(prefer.keptArguments(), ElementsAre("-a"));
    parse("-a -p");
    EXPECT_TRUE(prefer.isGermanFiltering());
    // The list holds only the arguments of the latest call; the "-a" kept before is gone.
    EXPECT_THAT(prefer.keptArguments(), ElementsAre("-p"));
    // Under this program name -a needs no companion. The filtering is already on by now, so only
    // the empty list shows that the switch was taken.
    parse("-a", "bin/deduruzar");
    EXPECT_THAT(prefer.keptArguments(), ElementsAre());
}

}  // namespace
}  // namespace OVEX
