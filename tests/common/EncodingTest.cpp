/*
 * Checks conversions between encodings, the choice of the default encoding and the tables and
 * names that depend on it. Conversions are compared with bytes written out by hand or with ICU run
 * over the whole text. The tests of the default encoding write default_encoding.txt into a
 * temporary folder and point ALLUSERSPROFILE at it before they read the name. They unset the
 * variable at the end, because it belongs to the process and would reach the tests that follow.
 */
#include <cstdio>
#include <cstdlib>
#include <random>

#include <gtest/gtest.h>
#include <unicode/ucnv.h>

#include "common/CException.h"
#include "common/encoding/CharClassTable.h"
#include "common/encoding/EncodingConverter.h"
#include "common/encoding/Encodings.h"
#include "common/encoding/Unicode.h"
#include "common/encoding/Windows1252.h"
#include "common/words/Languages.h"
#include "support/NotAFile.h"
#include "support/TempFolder.h"

namespace OVEX {
namespace {

using namespace std::string_literals;

TEST(EncodingConverter, ConvertsAndSubstitutes) {
    EncodingConverter converter;
    // 中 has no place in Windows-1252 and \xFF is never valid in UTF-8. Each gives one blank, hence
    // the two blanks before the "!".
    EXPECT_EQ(converter.utf8ToDefault("é€中\xFF!"), "\xE9\x80  !");
    // The s suffix keeps the zero bytes: the text is four bytes long, two UTF-16 units. A plain
    // literal read as a C string would end after the "a".
    EXPECT_EQ(converter.toDefault("utf-16le", "a\0\xE9\0"s), "a\xE9");
    // The snowman has no Shift-JIS code and becomes a blank, as in the default encoding.
    EXPECT_EQ(converter.toShiftJis("UTF-8", "抽出☃"), "\x92\x8A\x8F\x6F ");
    EXPECT_EQ(converter.fromShiftJis("utf-8", "\x92\x8A"), "抽");
    // An unknown encoding name is no error: the bytes are read in the default encoding, where 0xE9
    // is é.
    EXPECT_EQ(converter.toUtf8("no such encoding", "\xE9"), "é");
    EXPECT_EQ(converter.toUtf8("iso-8859-2", ""), "");
}

/// The whole text through ICU at once, as the default encoding's converter is set up.
std::string convertedWhole(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* const from = ucnv_open("utf-8", &status);
    UConverter* const to = ucnv_open(kDefaultEncodingName, &status);
    // Without this ICU would write its own substitute character, and the comparison with the
    // converter, which writes blanks, would fail.
    ucnv_setSubstChars(to, " ", 1, &status);
    std::string out(text.size() + 16, '\0');
    char* target = out.data();
    const char* source = text.data();
    // Without a pivot buffer ICU uses one of its own, which it allows only when the whole input is
    // given at once. The two true arguments reset the converters and flush them, so a sequence
    // broken off at the end is handled too.
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, text.data() + text.size(), nullptr,
                   nullptr, nullptr, nullptr, true, true, &status);
    EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    ucnv_close(from);
    ucnv_close(to);
    // ICU has moved target past the last byte written, so the difference is the length of the
    // result.
    out.resize(target - out.data());
    return out;
}

/// ASCII is copied around the rest; characters, broken sequences and stray bytes on either side of
/// it must come out as from one conversion of the whole.
TEST(EncodingConverter, ConvertsUtf8AsAWhole) {
    // Besides whole characters of one to four bytes there are cut sequences, lone continuation
    // bytes, an overlong form and a surrogate. Neighbours can join into a new character: "\xC3"
    // followed by "\x80" is À, which a conversion in separate parts would miss.
    const char* const pieces[] = {
        "a",        " ",    "\0",   "é",    "€",    "中",           "\xF0\x9F\x98\x80", "\xEF\xBB\xBF",
        "\xE2\x82", "\xC3", "\x80", "\xBF", "\xFF", "\xF0\x80\x80", "\xED\xA0\x80",     "xyz12345"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937 random(5);
    EncodingConverter converter;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Takes 0 to 11 pieces, so the empty text occurs as well.
        for (auto count = random() % 12; count > 0; --count) text += pieces[random() % std::size(pieces)];
        ASSERT_EQ(converter.utf8ToDefault(text), convertedWhole(text)) << testing::PrintToString(text);
    }
}

// Each byte 0x80 becomes the three bytes of €, so 5000 bytes grow to 15000. A result buffer sized
// by the input would cut the text.
TEST(EncodingConverter, LosesNothingWhenTheTextGrows) {
    std::string euros;
    for (int i = 0; i < 5000; ++i) euros += "€";
    EXPECT_EQ(defaultToUtf8(std::string(5000, '\x80')), euros);
}

TEST(EncodingConverter, Windows1252StandsForTheDefaultEncoding) {
    // 0xA5 is ¥ in Windows-1252 but Ą in Windows-1250. The answer shows that the name Windows-1252
    // selects the encoding the converter was built with.
    EXPECT_EQ(EncodingConverter("windows-1250").toUtf8("Windows-1252", "\xA5"), "Ą");
}

TEST(DefaultEncoding, IsTheFirstLineThatIsNoComment) {
    const test::TempFolder shared;
    ::setenv("ALLUSERSPROFILE", shared.path().c_str(), 1);
    // No file has been written yet, so this is the fallback. A file with nothing but comments
    // gives the same.
    EXPECT_EQ(readDefaultEncoding(), "windows-1252");
    const char* file = "Corvane/Plexa/Murexa/18.2/default_encoding.txt";
    shared.write(file, "# only a comment\n");
    EXPECT_EQ(readDefaultEncoding(), "windows-1252");
    // The comment and the empty line are passed over, the carriage return is not part of the name,
    // and the second name is ignored.
    shared.write(file, "# comment\r\n\r\nwindows-1250\r\nutf-8\r\n");
    EXPECT_EQ(readDefaultEncoding(), "windows-1250");
    ::unsetenv("ALLUSERSPROFILE");
}

TEST(DefaultEncoding, APipeOrADeviceInPlaceOfTheFileGivesTheFallback) {
    // Opening a named pipe for reading waits for a writer, so a reader that does not check the
    // kind of file would hang here. The watchdog has to exist before the first read.
    const test::Watchdog watchdog;
    for (const test::NotAFile kind : test::kNotFiles) {
        const test::TempFolder shared;
        ::setenv("ALLUSERSPROFILE", shared.path().c_str(), 1);
        test::placeNotAFile(shared.path("Corvane/Plexa/Murexa/18.2/default_encoding.txt"), kind);
        EXPECT_EQ(readDefaultEncoding(), "windows-1252") << test::describe(kind);
    }
    ::unsetenv("ALLUSERSPROFILE");
}

TEST(DefaultEncoding, MustHoldMarkupAsItself) {
    // UTF-16 and UTF-32 spend several bytes on "<", and ibm-037, an EBCDIC page, puts it on
    // another byte. Shift-JIS passes, although the second byte of its characters can fall into the
    // ASCII range.
    const std::pair<const char*, bool> cases[] = {
        {"utf-8", true},    {"windows-1252", true}, {"windows-1250", true}, {"shift_jis", true},
        {"UTF-16", false},  {"UTF-16LE", false},    {"UTF-32", false},      {"UTF-7", false},
        {"ibm-037", false}, {"BOCU-1", false},
    };
    for (const auto& [name, holds] : cases) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::LocalUConverterPointer converter(ucnv_open(name, &status));
        ASSERT_TRUE(U_SUCCESS(status)) << name;
        EXPECT_EQ(holdsMarkupAsItself(converter.getAlias()), holds) << name;
    }
}

// The name is read once per process, so each case runs in a process of its own.
TEST(DefaultEncoding, OneThatDoesNotHoldAsciiAsItselfIsRefused) {
    // In this style the child starts the test program afresh and runs up to the statement, so it
    // has read no name yet. A plain fork would inherit whatever the parent had already read.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::pair<const char*, const char*> cases[] = {
        {"UTF-16", "1191 .*'UTF-16' of .*default_encoding.txt does not hold ASCII as itself"},
        {"ibm-037", "1191 .*'ibm-037' .*does not hold ASCII as itself"},
        {"windows-1250", "taken windows-1250"},
        {"no such encoding", "taken no such encoding"},
    };
    for (const auto& [name, outcome] : cases) {
        const test::TempFolder shared;
        shared.write("Corvane/Plexa/Murexa/18.2/default_encoding.txt", name + "\n"s);
        ::setenv("ALLUSERSPROFILE", shared.path().c_str(), 1);
        // The child exits with 0 whether the name is taken or refused, so only the pattern matched
        // against its stderr tells the two apart. A name that is no encoding at all passes this
        // check unchanged.
        EXPECT_EXIT(
            {
                try {
                    std::fprintf(stderr, "taken %s", checkedDefaultEncoding().c_str());
                } catch (const CException& error) {
                    std::fprintf(stderr, "%d %s", error.getErrorCode(), error.getMessage().c_str());
                }
                std::exit(0);
            },
            testing::ExitedWithCode(0), outcome)
            << name;
    }
    ::unsetenv("ALLUSERSPROFILE");
}

TEST(Unicode, WideConversionsGiveZeroOnFailure) {
    std::wstring wide = L"kept";
    // Bad and empty input both return 0 and leave the target as it was, so the return value alone
    // cannot tell them apart.
    EXPECT_EQ(multiByteToWide("\xFF", wide, kUtf8CodePage), 0);
    EXPECT_EQ(multiByteToWide("", wide, kUtf8CodePage), 0);
    EXPECT_EQ(wide, L"kept");
    EXPECT_EQ(multiByteToWide("é中😀", wide, kUtf8CodePage), 4);

    std::string bytes;
    // The counts include a closing zero that is not in the string: 2 + 3 + 4 bytes make 9, and 10
    // is returned.
    EXPECT_EQ(wideToMultiByte(wide, bytes, kUtf8CodePage), 10);
    EXPECT_EQ(bytes, "é中😀");
    EXPECT_EQ(wideToMultiByte(L"é中", bytes, 1252), 3);
    // The missing 中 becomes "?" here, not the blank that EncodingConverter writes. Narrowing from
    // UTF-16 uses "@" for it.
    EXPECT_EQ(bytes, "\xE9?");
}

TEST(Unicode, Utf16RoundTripsAndNarrows) {
    EXPECT_EQ(utf8ToUtf16("a\0😀\xFF"s), u"a\0😀\uFFFD"s);
    EXPECT_EQ(utf16ToUtf8(u"é😀"), "é😀");
    EXPECT_EQ(narrowFromUtf16(u"é中"), "\xE9@");
    EXPECT_EQ(widenToUtf16("\xE9"), u"é");
    EXPECT_EQ(u16StringToInt(intToUtf16String(-12)), -12);
    EXPECT_TRUE(isValidUtf8("é中😀"));
    // The last two bytes begin the three-byte sequence of 中, so a cut character makes the text
    // invalid.
    EXPECT_FALSE(isValidUtf8("ab\xE4\xB8"));
}

TEST(Windows1252, LiteralsAgreeWithIcu) {
    static_assert("œé€"_w == "\x9C\xE9\x80");
    // Zero is left out. Bytes to which Windows-1252 assigns no character, such as 0x81, must
    // survive the round trip too.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string text(1, static_cast<char>(byte));
        EXPECT_EQ(windows1252(defaultToUtf8(text)), text) << byte;
    }
}

TEST(Encodings, NamesAndAliasesGiveSupportedIds) {
    // Case does not matter, and "SHIFT-JIS" is found with a hyphen or an underscore, but hyphens
    // in other places are not forgiven. Names such as koi8-r give -1, while an unrecognized or
    // empty name gives 0.
    const std::pair<const char*, int> cases[] = {
        {"UTF-8", 229},  {"Windows-1252", 238}, {"cp1252", 238}, {"SHIFT-JIS", 213}, {"latin1", 153},
        {"ascii", 4},    {"ibm850", 91},        {"auto", -2},    {"koi8-r", -1},     {"windows-31j", -1},
        {"unicode", -1}, {"ibm037", -1},        {"unknown", 0},  {"u-t-f-8", 0},     {"", 0},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(encodingNameToId(name), id) << name;

    const std::pair<int, const char*> names[] = {{229, "utf-8"},      {213, "shift_jis"}, {-2, "auto"},
                                                 {60, "unsupported"}, {0, "unknown"},     {999, "unknown"}};
    for (const auto& [id, name] : names) EXPECT_EQ(encodingIdToName(id), name);
}

TEST(Languages, UnknownCodesHaveTheirFallbacks) {
    EXPECT_EQ(langCodeToId("EN-FR"), kEnglishFrench);
    // An unknown two-letter code falls back to English, whereas the lookups by three-letter code
    // and by name give 0.
    EXPECT_EQ(langCodeToId("xx"), kEnglish);
    EXPECT_EQ(langIdToCode(7), "unknown");
    EXPECT_EQ(langIdToName(kJapanese), "unknown");
    EXPECT_EQ(threeLetterCodeToLangId("ger"), kGerman);
    EXPECT_EQ(threeLetterCodeToLangId(""), 0);
    EXPECT_EQ(threeLetterCodeToLangId("FRA"), 13);
    EXPECT_EQ(languageNameToId("Japanese-Shift_JIS"), 36);
    EXPECT_EQ(languageNameToId("welsh"), -1);
    EXPECT_EQ(languageNameToId("klingon"), 0);
}

TEST(CharClassTable, FollowsTheDefaultEncoding) {
    const CharClassTable western("utf-8");
    const CharClassTable central("Windows-1250");
    EXPECT_EQ(western.toLower('\xD7'), '\xF7');
    // 0xDE is Þ in Windows-1252 and stays as it is. In Windows-1250 it is Ţ, whose small form is
    // at 0xFE.
    EXPECT_EQ(western.toLower('\xDE'), '\xDE');
    EXPECT_EQ(central.toLower('\xDE'), '\xFE');
    EXPECT_EQ(central.toUpper('\x9A'), '\x8A');
    EXPECT_EQ(western.stripAccent('\xE9'), 'e');
    EXPECT_TRUE(western.isVowel('\xE9'));
    EXPECT_FALSE(western.isVowel('E'));
    // The same byte is ¥ in one code page and the letter Ą in the other.
    EXPECT_FALSE(western.isLetter('\xA5'));
    EXPECT_TRUE(central.isLetter('\xA5'));
}

TEST(CharClassTable, KnowsTheCodePageByAnyOfItsNames) {
    // The aliases of ISO-8859-2 share the Windows-1250 table, and a name that is not known gets
    // the Windows-1252 one.
    const std::pair<const char*, EncodingId> cases[] = {
        {"windows-1250", kEncodingWindows1250},    {"cp1250", kEncodingWindows1250},
        {"ISO-8859-2", kEncodingWindows1250},      {"latin2", kEncodingWindows1250},
        {"iso_8859-2:1987", kEncodingWindows1250}, {"windows-1252", kEncodingWindows1252},
        {"latin1", kEncodingWindows1252},          {"no such code page", kEncodingWindows1252},
    };
    for (const auto& [name, charset] : cases) EXPECT_EQ(CharClassTable(name).charset(), charset) << name;
}

}  // namespace
}  // namespace OVEX
