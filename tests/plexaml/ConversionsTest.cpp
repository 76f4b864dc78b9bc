/*
 * Pins how `PlexaMLUtil` turns words, ids and id lists into values and back, including what
 * unknown or malformed input yields. Narrow and UTF-16 text are both covered, and they don't agree
 * on every input.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "plexaml/PlexaMLDef.h"
#include "plexaml/PlexaMLUtil.h"

namespace OVEX::test {
namespace {

using Util = PlexaMLUtil;

// Copied during dynamic initialisation, whose order across source files is unspecified; the
// constant must be ready before that, or this copy could be empty.
const std::string kCopiedBeforeMain = PlexaMLDef::_PARAM_NAME_SHOW_JAPANESE_NATIVE_RESULT_OUTPUT_FILE_STR;

TEST(Constants, AreReadyDuringStaticInitialisation) {
    EXPECT_EQ(kCopiedBeforeMain, "ShowJapaneseNativeResultOuputFile");
}

TEST(Conversions, WordsIgnoreCaseAndFallBack) {
    EXPECT_EQ(Util::scopeFromStr("clause"), Scope{2});
    EXPECT_EQ(Util::scopeFromStr("SENTENCE"), Scope{1});
    EXPECT_EQ(Util::scopeToStr(Scope{7}), "TU");
    EXPECT_EQ(Util::typeAnchorFromStr("ent_s_or_e"), TypeAnchor{7});
    EXPECT_EQ(Util::typeAnchorFromStr("X"), TypeAnchor{-1});
    EXPECT_EQ(Util::wildcardPosFromStr(""), WildcardPos{3});
    // The two functions name the same value differently, so they can't be swapped for each other.
    EXPECT_EQ(Util::boolOpToStr(BoolOp{7}), "OR");
    EXPECT_EQ(Util::boolOpToString(BoolOp{7}), "NONE");
    EXPECT_EQ(Util::boolOpFromStr("NONE"), BoolOp::OR);
    EXPECT_EQ(Util::elemTypeToStr(OBJ_TYPE), "tm");
}

TEST(Conversions, AnIdIsItsDigitsOrNone) {
    // Characters other than digits are skipped, so "1x2" gives 12 and "-2" gives 2. Only a minus
    // before a lone 1 counts, giving -1.
    const std::pair<std::string, int> cases[] = {{"t12", 12}, {"cat05", 5}, {"c-5", 5},
                                                 {"-2", 2},   {"1x2", 12},  {"abc", 0},
                                                 {"-1", -1},  {"t-1", -1},  {"t-12", 12}};
    for (const auto& [text, id] : cases) EXPECT_EQ(Util::getIDFromString(text), id) << text;
    EXPECT_EQ(Util::getIDFromString(u"-1"), 1);

    std::u16string wide;
    Util::setIDToString(OBJ_SEGMENT, -7, wide);
    EXPECT_EQ(wide, u"tm-7");
}

TEST(Conversions, ListsAreAppended) {
    std::vector<int> numbers;
    // `true` goes with items that carry a prefix letter, `false` with bare numbers.
    Util::breakApartTuple(numbers, true, " y1 y2\ty-1\n");
    Util::breakApartTuple(numbers, false, u"5 -6");
    Util::breakApartTuple(numbers, true, u"  t4");
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2, -1, 5, -6, 4));
}

}  // namespace
}  // namespace OVEX::test
