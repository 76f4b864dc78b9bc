/*
 * Checks the small text helpers: reading numbers, splitting, apostrophe spacing, the tokenizer and
 * XML output. Most cases are pairs of input and expected text. Edge cases such as empty text,
 * overflow and output into the input string are part of what the callers may rely on.
 */
#include <climits>
#include <sstream>

#include <gmock/gmock.h>

#include "common/strings/Strings.h"
#include "common/strings/XmlText.h"
#include "common/words/Tokenizer.h"

namespace OVEX {
namespace {

using testing::ElementsAre;

TEST(Strings, NumbersAreReadFromTheFrontAndSaturate) {
    // Blanks, tabs and one sign may come before the digits, but a blank after the sign ends the
    // number at 0. Values that do not fit an int stop at its limits.
    const std::pair<const char*, int> cases[] = {{" \t+12abc", 12},
                                                 {"-7", -7},
                                                 {"", 0},
                                                 {"x1", 0},
                                                 {"- 1", 0},
                                                 {"99999999999999999999999", INT_MAX},
                                                 {"-2147483649", INT_MIN}};
    for (const auto& [text, number] : cases) EXPECT_EQ(stringToInt(text), number) << text;
}

TEST(Strings, SplitTrimAndReplace) {
    // splitString takes each character as a separator and drops empty parts, whereas splitFields
    // keeps them. splitWords also divides at line ends and stops at the given count, so "c" is
    // left out.
    EXPECT_THAT(splitString(",a,;b,", ",;"), ElementsAre("a", "b"));
    EXPECT_THAT(splitFields(",a,", ','), ElementsAre("", "a", ""));
    EXPECT_THAT(splitWords(';', ";a\nbb;;c", 2), ElementsAre("a", "bb"));
    EXPECT_EQ(trim("  a b  ", " "), "a b");
    EXPECT_EQ(trim("   ", " "), "");
    EXPECT_EQ(countWords("a  b c "), 3);

    std::string text = "aaa";
    replaceAll(text, "a", "aa");
    // An empty search text changes nothing. The replacement is not searched again, or "a" to "aa"
    // would never end.
    replaceAll(text, "", "x");
    EXPECT_EQ(text, "aaaaaa");
}

TEST(Strings, ApostrophesGainAndLoseOneBlank) {
    std::string out = "untouched";
    // Without an apostrophe the result is 0 and out is not written, so a caller must not read it
    // then.
    EXPECT_EQ(spaceAfterApostrophes("avion", out), 0);
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(spaceAfterApostrophes("l'a d'  b''", out), 4);
    EXPECT_EQ(out, "l' a d'  b' ' ");
    // Output into the input is allowed. This does not fully undo the first call: the two blanks
    // after "d'" were left alone there, and one of them goes here.
    EXPECT_EQ(removeSpaceAfterApostrophes(out, out), 4);
    EXPECT_EQ(out, "l'a d' b''");
}

TEST(Tokenizer, SeparatorsCanChangeOnTheWay) {
    Tokenizer tokenizer;
    tokenizer.setText("((ab, c d");
    std::string token;
    EXPECT_EQ(tokenizer.skipToTokenOfKind(token, kWordToken), kWordToken);
    EXPECT_EQ(token, "ab");
    EXPECT_EQ(tokenizer.nextToken(token), kSeparatorToken);
    // From here on nothing separates, so the rest of the text, blanks included, is one word.
    tokenizer.setSeparators("");
    EXPECT_EQ(tokenizer.nextToken(token), kWordToken);
    EXPECT_EQ(token, " c d");
    EXPECT_EQ(tokenizer.nextToken(token), kEndOfText);
}

TEST(VyrmToken, OnlyANamedTokenShowsItsName) {
    std::ostringstream xml;
    VyrmToken token;
    for (const TokenKind kind : {kWordToken, kNamedToken}) {
        token.assign(kind, "a<b", 40, "SEP");
        token.position = 3;
        writeTokenXml(token, xml);
    }
    EXPECT_EQ(xml.str(), R"(<tok offset="3">a<b</tok><var name="SEP" offset="3">a<b</var>)");
}

TEST(XmlText, EveryModeKeepsTheXmlWellFormed) {
    // Windows1252 writes the code of the character, so 0x80 becomes 20AC, while HighBytes writes
    // the number of the byte. CData splits "]]>" over two sections, because it would close a
    // single one.
    const std::pair<XmlEscape, const char*> cases[] = {
        {XmlEscape::Windows1252, "&#x20AC;&#x00E9;&amp;]]&gt;"},
        {XmlEscape::HighBytes, "&#x80;&#xE9;&amp;]]&gt;"},
        {XmlEscape::MarkupOnly, "\x80\xE9&amp;]]&gt;"},
        {XmlEscape::CData, "<![CDATA[\x80\xE9&]]]]><![CDATA[>]]>"},
    };
    for (const auto& [mode, escaped] : cases) {
        EXPECT_EQ(escapeXmlText("\x80\xE9&]]>", mode), escaped);
        EXPECT_EQ(escapeXmlText("", mode), "");
    }
}

}  // namespace
}  // namespace OVEX
