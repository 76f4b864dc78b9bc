/*
 * Checks how text with labelled fields is reduced to the fields that were named. configured builds
 * the settings from definitions, and converted runs one text through them. The settings also carry
 * results: state and values are read from them after a conversion, so they are passed by
 * reference.
 */
#include <gmock/gmock.h>

#include "common/eLang.h"
#include "common/strings/Strings.h"
#include "common/strings/StructuredText.h"

namespace OVEX {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::Key;
using testing::Pair;

StructuredTextSettings configured(const std::vector<std::string>& definitions, int mode = 0) {
    StructuredTextSettings settings;
    // The last argument lists the type names that a definition may end with.
    configureStructuredFields(settings, kEnglish, definitions, mode, {"Person", "Mp3"});
    return settings;
}

std::string converted(StructuredTextSettings& settings, std::string text) {
    convertStructuredText(settings, text);
    return text;
}

TEST(StructuredText, KeepsOnlyTheNamedFields) {
    auto settings = configured({"Title:", "Author:"});
    // A label is recognized only after a \r, so the leading "Title:" of the second text stays as
    // plain text. Unnamed fields go together with their continuation lines. Within a field a
    // single \r becomes a blank and a double one "; ".
    const std::pair<const char*, const char*> cases[] = {
        {"\rTitle: A study\rPages: 12\rauthor: Smith\r", " : A study } : Smith }"},
        {"Title: A study\rPages: 12\rmore\rYear: 3", "Title: A study } "},
        {"\rTitle: one\rtwo\r\rthree", " : one two; three}"},
        {"\rTitle: a\rthis line is too long to be taken for a label: b",
         " : a this line is too long to be taken for a label: b}"},
        {"\rTitle: a {{ b\rPages: }} 12", " : a {{ b } "},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(converted(settings, text), expected);
}

TEST(StructuredText, TellsWhetherItFoundAField) {
    auto settings = configured({"Title:"});
    converted(settings, "\rTitle: a");
    // state tells about the latest conversion only: 0 if a named field was found, -1 if not.
    EXPECT_EQ(settings.state, 0);
    converted(settings, "\rPages: 1");
    EXPECT_EQ(settings.state, -1);

    auto none = configured({});
    EXPECT_EQ(converted(none, "\rPages:  1"), "\rPages:  1");
}

TEST(StructuredText, TagFieldsLoseTheirInnerMarkup) {
    auto settings = configured({"<title>:"});
    EXPECT_EQ(converted(settings, "x <TITLE>a <b>bold</b> one</title> <year>1999</year>"),
              "x >a bold one</title> } ");
}

TEST(StructuredText, DefinitionsCarryDelimiterTypeAndNumber) {
    const auto fields = configured({"a\\:b:;Person2", "c:,Mp3", "d:,Person1000000"}).fields;
    // The backslash keeps the colon in the name. After the closing colon come the delimiter, the
    // type and its number, here ';', Person and 2.
    EXPECT_THAT(fields[0], testing::FieldsAre("a:b", "", ';', 2, "Person"));
    // The 3 belongs to the type name Mp3, so no number is left. A number as large as 1000000 is
    // not taken and gives 0.
    EXPECT_THAT(fields[1], testing::FieldsAre("c", "", ',', 0, "Mp3"));
    EXPECT_EQ(fields[2].number, 0);
    EXPECT_THAT(splitColonFields({"a:;Person2", "b:;Mp31", "c:;", "d:;12"}, {"Mp3"}),
                ElementsAre("Person", "Mp3"));
}

TEST(StructuredText, CollectsNormalizedValues) {
    auto settings = configured({"Keys:;"}, StructuredTextSettings::kCollectValues);
    EXPECT_EQ(converted(settings, "\rKeys: Big.Data; big (data) - x!;/skip; a;BIG DATA"), " : . ; ; ; ; }");
    // Values are put in small letters and punctuation becomes blanks, so "Big.Data" and "BIG DATA"
    // count as one value seen twice. "/skip" and "a" are not collected.
    EXPECT_THAT(settings.values,
                ElementsAre(Pair("big data", Field(&StructuredValue::count, 2)), Key("big data x")));

    // Values add up over conversions, so the old ones must go before begin() can be trusted to be
    // the new one.
    settings.values.clear();
    converted(settings, "\rKeys:" + join(std::vector<std::string>(60, "ab"), " "));
    // An overlong value is shortened, not dropped: 56 of 60 words remain.
    EXPECT_EQ(countWords(settings.values.begin()->first), 56);
}

TEST(StructuredText, BlanksPunctuationInDelimitedFieldsOnly) {
    auto settings = configured({"Keys:;", "Title:"}, StructuredTextSettings::kBlankPunctuation);
    // Only Keys has a delimiter, so the hyphen in Title stays.
    EXPECT_EQ(converted(settings, "\rKEYS: a-b (c);d\rTitle: a-b"), " : a b c ;d : a-b}");
}

}  // namespace
}  // namespace OVEX
