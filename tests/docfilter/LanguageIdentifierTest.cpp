/*
 * Checks which encoding LanguageIdentifier reports for short byte strings. identify passes the
 * text with a language, a starting encoding and a switch for tags, and returns the encoding as the
 * call leaves it. One test covers declarations and byte order marks; the other covers guesses from
 * the bytes, made only when the language is Japanese.
 */
#include <gtest/gtest.h>

#include "common/encoding/Encodings.h"
#include "docfilter/LanguageIdentifier.h"

namespace OVEX {
namespace {

using namespace std::string_literals;

constexpr int kJapaneseModel = 36;

// The encoding goes in and comes out through the same variable: one that is already known, such as
// kEncodingLatin2 below, is kept.
int identify(const std::string& text, int language = 0, bool useTags = true, int encoding = 0) {
    LanguageIdentifier().getTextProperties(text, language, encoding, useTags);
    return encoding;
}

TEST(LanguageIdentifier, ReadsDeclarationsThenByteOrderMarks) {
    // A declaration outranks a byte order mark, even one that names an unsupported encoding, and
    // an XML declaration without an encoding means UTF-8. Unfinished tags and tags after 100,000
    // spaces are not seen.
    const std::pair<std::string, int> cases[] = {
        {"<?XML version='1.0' encoding='ISO-8859-1'?>", kEncodingLatin1},
        {"<?xml version='1.0'?><meta charset=shift_jis>", kEncodingUtf8},
        {"<meta name=a><META content=\"text/html; charset=shift_jis\">", kEncodingShiftJis},
        {"<meta charset=x>", kEncodingUnknown},
        {"<meta charset=utf-8", kEncodingUnknown},
        {std::string(100000, ' ') + "<meta charset=utf-8>", kEncodingUnknown},
        {"\xEF\xBB\xBF<meta charset=koi8-r>", kEncodingUnsupported},
        {"\xEF\xBB\xBFtext", kEncodingUtf8},
        {"\xFF\xFEx\0y\0"s, kEncodingUtf16Le},
        {"\xFE\xFF\0x\0y"s, kEncodingUtf16Be},
        {"\0\0\xFE\xFF\0\0\0x"s, kEncodingUcs4},
        {"\xFF\xFEx\0"s, kEncodingUnknown},
    };
    for (const auto& [text, encoding] : cases) EXPECT_EQ(identify(text), encoding) << text.substr(0, 60);
    EXPECT_EQ(identify("<meta charset=utf-8>", 0, false), kEncodingUnknown);
    EXPECT_EQ(identify("<meta charset=utf-8>", 0, true, kEncodingLatin2), kEncodingLatin2);
}

TEST(LanguageIdentifier, TellsJapaneseEncodingsApartForJapaneseOnly) {
    // Four bytes B1 to B4 form two EUC pairs; three leave one over, so they are read as Shift-JIS,
    // where each is a character of its own. A lone escape or lead byte decides nothing.
    const std::pair<std::string, int> cases[] = {
        {"plain", kEncodingUnknown},
        {"\x1B$B", kEncodingIso2022Jp},
        {"\x1B", kEncodingUnknown},
        {"\x8E", kEncodingUnknown},
        {"\x93\xFA\x96\x7B", kEncodingShiftJis},
        {"\xC6\xFC\xCB\xDC", kEncodingEucJp},
        {"\xB1\xB2\xB3\xB4", kEncodingEucJp},
        {"\xB1\xB2\xB3", kEncodingShiftJis},
        {"\xB1\xE0\x41\x82", kEncodingShiftJis},
        {"\xE0\xFD\x82", kEncodingEucJp},
        {"a\0\x82"s, kEncodingUnknown},
    };
    for (const auto& [text, encoding] : cases) {
        EXPECT_EQ(identify(text, kJapaneseModel), encoding) << text;
        EXPECT_EQ(identify(text), kEncodingUnknown) << text;
    }
}

}  // namespace
}  // namespace OVEX
