#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Extractor/vyrmDocumentProcessor/SpecialCharManager.h"

namespace xt {
namespace {

using testing::ElementsAre;

const CLanguage kLanguage(2);

TEST(AbbreviationManager, FilesTheDottedWordsOfEachFormat) {
    CAbbreviationManager manager(&kLanguage);
    manager.addLine("etc. e.g. x . a.b", CSpecialCharManager::kWholeLine);
    manager.addLine("Dr. :no.", CSpecialCharManager::kBeforeColon);
    manager.addLine("none.", CSpecialCharManager::kBeforeComma);
    manager.addLine("Mr.\tMrs.", CSpecialCharManager::kAroundTab);
    manager.addLine("refused\tskipped.", CSpecialCharManager::kAroundTab);
    EXPECT_THAT(manager.getWords(), ElementsAre("Dr.", "Mr.", "Mrs.", "e.g.", "etc."));
}

TEST(NormalizationManager, FilesWordsWithAnInnerSeparatorInASortedTrie) {
    CNormalizationManager manager(&kLanguage);
    EXPECT_FALSE(manager.isSeparator('/'));
    manager.init();
    manager.addLine("a\\c a/b c e/ /,9/9", CSpecialCharManager::kBeforeComma);
    EXPECT_THAT(manager.getWords(), ElementsAre("a/b", "a\\c"));

    ASSERT_EQ(manager.getTerms().edges.size(), 1U);
    const auto& a = *manager.getTerms().edges[0].child;
    ASSERT_EQ(a.edges.size(), 2U);
    EXPECT_EQ(a.edges[0].byte, '/');
    EXPECT_FALSE(a.value);
    EXPECT_TRUE(a.edges[0].child->edges.at(0).child->value);
}

}  // namespace
}  // namespace xt
