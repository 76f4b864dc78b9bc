/*
 * Checks the step from model XML to score tables: how descriptors become coded rule text, how
 * wildcards expand to terms, and how records are linked to one another. Loaded runs the loaders
 * over one set of tables for tests that inspect records, while coded skips them and returns the
 * text of a single rule. Expected texts use the ids and terms of the hotel model, so a change
 * there can change results here.
 */
#include <boost/make_shared.hpp>
#include <gmock/gmock.h>

#include "HotelModel.h"
#include "quarbScore/ScoreManager.h"
#include "quarbScore/model/CodedRules.h"
#include "quarbScore/model/ModelGroups.h"
#include "quarbScore/model/ModelLoaders.h"
#include "quarbScore/model/Wildcards.h"
#include "support/ErrorCode.h"

namespace OVEX::qscore {
namespace {

using namespace test;
using testing::ElementsAre;

// The model lists t4 and t2 under c1, in that order, and nothing under c2.
const std::string kConcept = "<cd c='c1'/>";
const std::string kEmptyConcept = "<cd c='c2'/>";

// The loaders share the same tables and run in this order, with rules last. An exception from one
// of them leaves the constructor, which the test for endless trees depends on.
struct Loaded {
    explicit Loaded(const std::string& categories) : model(parsed(hotelModel(categories))) {
        TermLoader{model, tables}.load();
        TypeLoader{model, tables}.load();
        ConceptLoader{model, tables}.load();
        CategoryLoader(model, tables).load();
        CodedRules(model, tables).load();
    }

    PlexaML model;
    ScoreTables tables;
};

template <typename Record>
std::vector<int> ids(const std::vector<Record*>& records) {
    std::vector<int> found;
    for (const Record* record : records) found.push_back(record->id);
    return found;
}

// Needs a taxonomy group with at least one category. The result can be edited even through a const
// model, and one test uses that to deepen a rule tree.
Category_& firstCategory(const PlexaML& model) {
    return *objectsOf<Category_>(taxonomyGroups(model).front()->elements).front();
}

std::string coded(const std::string& ruleXml) {
    PlexaML model = parsed(hotelModel(category(1, "A", ruleXml)));
    ScoreTables tables;
    return CodedRules(model, tables).ruleToCodedText(*firstCategory(model).descriptorContainers.front());
}

// A concept becomes a parenthesised list of alternatives, or a braced one inside a sequence. NOT
// and TL join operands without an operator, and an id unknown to the model is written as 0, as
// with t99 and y99.
TEST(CodedRules, WritesEveryOperatorAndOperand) {
    const std::pair<std::string, std::string> cases[] = {
        {rule("AND", term(1) + kConcept + rule("NOT", type(12))), "(t1&(t4|t2)&(!(y12)))"},
        {rule("NOR", term(1) + term(2)), "(!(t1|t2))"},
        {rule("NAND", term(1) + term(2)), "(!(t1&t2))"},
        {rule("NOT", term(1) + term(2)), "(!(t1t2))"},
        {rule("SEQUENCE", term(1) + kConcept), "{t1&{t4|t2}}"},
        {rule("TL", term(1) + term(2)), "[t1t2]"},
        {"<descriptors op='AND' scope='TL'>" + term(1) + type(12) + "</descriptors>", "[t1&y12]"},
        {rule("OR", term(99) + type(99)), "(t0|y0)"},
    };
    for (const auto& [xml, text] : cases) EXPECT_EQ(coded(xml), text);
}

TEST(CodedRules, AnElementThatWritesNothingLeavesNoOperator) {
    for (const std::string& nothing :
         {kEmptyConcept, std::string("<cd c='c9'/>"), std::string("<ld l='clr1'/>"), rule("OR", ""),
          rule("NOT", kEmptyConcept)}) {
        // With the silent element first, in the middle and last, a stray & would show at each
        // position.
        EXPECT_EQ(coded(rule("AND", nothing + term(1) + nothing + term(2) + nothing)), "(t1&t2)") << nothing;
    }
    EXPECT_EQ(coded(rule("SEQUENCE", term(1) + rule("TL", ""))), "{t1}");
}

TEST(CodedRules, DropsRulesWithoutOperands) {
    const Loaded loaded(category(1, "A",
                                 rule("OR", "") + rule("TL", "") + rule("SEQUENCE", "") + rule("NOT", "") +
                                     rule("AND", kEmptyConcept) + rule("TL", rule("TL", ""))));
    EXPECT_TRUE(loaded.tables.rules.empty());
}

// aStar extends the form by letters and wStar by whole words: for room, bathroom and roomy need
// aStar, room service needs wStar, and family rooms needs both. Follow terms are not searched, so
// suite finds nothing, and finding nothing gives t0. Case must agree.
TEST(CodedRules, ExpandsWildcardsOverLeadAndPseudoTerms) {
    const std::pair<std::string, std::string> cases[] = {
        {"s='room'", "t1"},
        {"s='room' aStar='START'", "t1|t4"},
        {"s='room' aStar='END'", "t1|t30"},
        {"s='room' wStar='END'", "t1|t3"},
        {"s='room' aStar='END' wStar='START'", "t1|t9|t30"},
        {"s='room' aStar='START_AND_END' wStar='START_AND_END'", "t1|t3|t4|t9|t30"},
        {"s='Room'", "t0"},
        {"s='suite'", "t0"},
    };
    for (const auto& [attributes, terms] : cases) {
        EXPECT_EQ(coded(rule("OR", "<sd " + attributes + "/>")), "((" + terms + "))") << attributes;
    }
}

TEST(Wildcards, NoCharacterOfATermHasAPatternMeaning) {
    for (const std::string form : {"c++", "+1", "c(2)", "a|b", "x{2}", "back\\", "^$.*?[]"}) {
        Descriptor_ wildcard;
        wildcard.setSubstring(form);
        wildcard.setAStar(WildcardPos::END);
        // END allows letters after the form only, so the term with s matches and the one with z in
        // front does not.
        const SharedList<Term_> terms = {boost::make_shared<Term_>(form + "s", 1, kNoId, 1, 7),
                                         boost::make_shared<Term_>("z" + form, 1, kNoId, 1, 8)};
        EXPECT_THAT(matchWildcard(wildcard, terms), ElementsAre(7)) << form;
    }
}

TEST(PlexamlRules, WritesReadableText) {
    PlexaML model = parsed(hotelModel(category(
        1, "A",
        rule("AND", term(1) + rule("OR", kConcept + term(6)) + type(12)) + rule("NOR", term(1) + term(2)))));
    PlexamlRules rules(model);
    rules.load();
    EXPECT_THAT(rules.ruleTexts(), ElementsAre("(room&((bathroom|pool)|clean)&<Opinion>)", "!(room|pool)"));
}

// A category also receives the descriptors of its descendants, deepest first, with duplicates
// kept: y11 comes twice, from t4 and t2. The containers hold a category's own descriptors only.
// Term 8 is absent from category 1 because it stands in a sequence, yet rule 10 is listed.
TEST(ModelLoaders, LinkDescriptorsWithCategoriesAndTheirAncestors) {
    Loaded loaded(
        category(1, "A",
                 rule("SEQUENCE", term(8), 10) +
                     category(2, "B",
                              rule("OR", kConcept, 20) +
                                  category(3, "C", rule("OR", term(99) + rule("OR", type(12)), 30)))));
    ScoreTables& tables = loaded.tables;

    EXPECT_EQ(tables.categories.find(3)->path, "A/B/C");
    EXPECT_THAT(ids(tables.categories.find(1)->terms), ElementsAre(99, 4, 2));
    EXPECT_THAT(ids(tables.categories.find(1)->types), ElementsAre(12, 11, 11));
    EXPECT_THAT(ids(tables.categories.find(1)->rules), ElementsAre(30, 20, 10));
    EXPECT_THAT(ids(tables.containers.find(2)->terms), ElementsAre(4, 2));
    EXPECT_THAT(ids(tables.terms.find(99)->categories), ElementsAre(3, 2, 1));
    EXPECT_THAT(ids(tables.terms.find(99)->containers), ElementsAre(3));
    EXPECT_THAT(ids(tables.types.find(12)->terms), ElementsAre(6, 7));
    EXPECT_THAT(ids(tables.concepts.find(1)->terms), ElementsAre(2, 4));
    EXPECT_EQ(tables.terms.find(99)->name, "empty form");
    EXPECT_EQ(tables.terms.find(0)->name, "xxxxxxxxxxx");
}

TEST(ModelLoaders, RefuseTreesThatWouldNeverEnd) {
    // In the first case category 1 lies below itself. In the second, id 2 appears twice, so the
    // links by id run from 1 to 2 and back to 1.
    const std::string cases[] = {
        category(1, "A", category(2, "B", category(1, "C", rule("OR", term(1))))),
        category(1, "A", category(2, "B", "")) + category(2, "C", category(1, "D", rule("OR", term(1)))),
    };
    for (const std::string& categories : cases) {
        EXPECT_EQ(errorCodeOf([&] { Loaded{categories}; }), kInvalidModelCode);
    }

    PlexaML model = parsed(hotelModel(category(1, "A", rule("SEQUENCE", ""))));
    DescriptorContainer_* innermost = firstCategory(model).descriptorContainers.front().get();
    // Each container is owned by its parent once pushed, so the raw pointer stays valid as the
    // chain grows. The 1100 added levels go past the depth that ScoreManager accepts.
    for (int depth = 0; depth < 1100; ++depth) {
        const auto nested = boost::make_shared<DescriptorContainer_>();
        innermost->descriptors.push_back(nested);
        innermost = nested.get();
    }
    EXPECT_EQ(errorCodeOf([&] { ScoreManager{model}; }), kInvalidModelCode);
}

}  // namespace
}  // namespace OVEX::qscore
