// Its own program, because it counts the bytes that operator new hands out.
#include <gmock/gmock.h>

#include "Extractor/vyrmExtractComponent/store/VyrmDico.h"
#include "Extractor/vyrmGroupingComponent/SynoTable.h"
#include "support/CountedHeap.h"
#include "support/NativeResourceBuilder.h"
#include "support/ProjectStandIn.h"
#include "vyrcore/IVyrmGrouping.h"

namespace OVEX::test {
namespace {

constexpr std::size_t kEntries = 100'000;

/// Plain terms of one or two words, as an excluded-term list holds them, each with its own first word.
std::string entry(std::size_t i) {
    std::string text = "zorb" + std::to_string(i);
    if (i % 3 == 0) text += " quux" + std::to_string(i % 977);
    return text;
}

struct ExclusionMemory : testing::Test, NativeResourceBuilder {
    void SetUp() override {
        project->loadNativeResources(directory());
        project->getResource()->initTypeInfo();
        dico = std::make_unique<VyrmDico>(project.get());
        dico->findOrAddTerm("noisy street", kUnknownTypeId)->setXtrCounter(1);
    }

    std::unique_ptr<ProjectStandIn> project = std::make_unique<ProjectStandIn>(callback);
    std::unique_ptr<VyrmDico> dico;
};

// A rule costs little more than its text: the nodes hold no containers of their own.
TEST_F(ExclusionMemory, ARuleTableOfPlainTermsHoldsLittleMoreThanTheirText) {
    const std::size_t before = heap::held();
    SynoTable table(*dico);
    for (std::size_t i = 0; i < kEntries; ++i) table.insertRule(entry(i), entry(i));
    EXPECT_LT((heap::held() - before) / kEntries, 200U);

    const SynoTable::Match match = table.match("zorb42 quux42 x");
    ASSERT_NE(match.rule, nullptr);
    EXPECT_EQ(match.rule->left, "zorb42 quux42");
    EXPECT_EQ(match.end, 13U);
    EXPECT_FALSE(table.matchesAnywhere("zorb42a quux42"));
}

// The excluded terms become concepts of their own; the rules that find them are gone by then, and the
// list is not kept twice.
TEST_F(ExclusionMemory, ALongExcludedTermListCostsItsConceptsAndLittleElse) {
    std::string lines;
    for (std::size_t i = 0; i < kEntries; ++i) lines += entry(i) + "\n";
    file("dico.sup", lines + "noisy*\n");
    const std::unique_ptr<IVyrmGrouping> grouping{VyrmGroupingFactory::createVyrmGrouping(*dico, 0)};

    const std::size_t before = heap::held();
    heap::resetPeak();
    grouping->group();
    const std::size_t concepts = heap::held() - before;
    EXPECT_LT((heap::peak() - before) / kEntries, concepts / kEntries + 100);

    EXPECT_EQ(dico->findTermOfAnyType("noisy street")->getMatchType(), kMatchExcludedTerm);
    for (const std::size_t i : {std::size_t{0}, kEntries - 1})
        EXPECT_EQ(dico->findTermOfAnyType(entry(i))->getMatchType(), kMatchExcludedTerm) << entry(i);
}

}  // namespace
}  // namespace OVEX::test
