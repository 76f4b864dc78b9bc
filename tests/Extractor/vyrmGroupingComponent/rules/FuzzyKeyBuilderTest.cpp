/*
 * Checks how FuzzyKeyBuilder shortens a word into a key and how it scores two keys. Words go
 * through computeKey, which writes into a string of the caller, and the results are compared byte
 * for byte in Windows-1252. The static similarity function is checked apart, on literal pairs.
 */
#include <gtest/gtest.h>

#include "Extractor/vyrmGroupingComponent/rules/FuzzyKeyBuilder.h"
#include "common/encoding/Windows1252.h"

namespace OVEX::test {
namespace {

TEST(FuzzyKeyBuilder, DropsDoubledConsonantsAndInnerVowels) {
    const std::pair<const char*, const char*> cases[] = {{"administration", "adminstrtn"},
                                                         {"summer", "sumr"},
                                                         {"Summer", "Sumr"},
                                                         {"ballon", "baln"},
                                                         {"apple", "aple"},
                                                         {"radio4ever", "rad4evr"},
                                                         {"généré", "génr"},
                                                         {"", ""}};
    // One string serves all the cases, so computeKey must replace what it held: the empty word
    // comes after "généré" and must leave nothing of "génr".
    std::string key;
    for (const auto& [word, expected] : cases) {
        // "summer" loses its second m and its e, "apple" one p but not its final e.
        FuzzyKeyBuilder().computeKey(windows1252(word), key, true, 5, true);
        EXPECT_EQ(key, windows1252(expected)) << word;
    }
}

TEST(FuzzyKeyBuilder, LeavesShortTermsAlone) {
    const FuzzyKeyBuilder builder;
    std::string key;
    // The same word and limit throughout, so the two flags alone decide between a marked, an
    // unchanged and a shortened key.
    builder.computeKey("ball", key, true, 4, true);
    EXPECT_EQ(key, "ball_0");
    builder.computeKey("ball", key, false, 4, true);
    EXPECT_EQ(key, "ball");
    builder.computeKey("ball", key, true, 4, false);
    EXPECT_EQ(key, "bal");
}

TEST(FuzzyKeyBuilder, SimilarityWeighsVowelsMost) {
    EXPECT_EQ(FuzzyKeyBuilder::similarity("abc", "abc"), 1000);
    EXPECT_EQ(FuzzyKeyBuilder::similarity("abc", "abd"), 5);
    EXPECT_EQ(FuzzyKeyBuilder::similarity("xa", "ppa"), 1);
}

}  // namespace
}  // namespace OVEX::test
